/*
 * Builds the tables that drive the member forms. Each entry ties a tap area, in design units of
 * the form's body, to an editor, a label, a record key and the text fields of the art. MemberForm
 * takes the first area that holds a tap, and uses the entry's target to bring the answer of the
 * text entry or the calendar back to the right key. Fields that both tables share come from small
 * functions, which take as parameters what differs between the forms.
 */
#include "views/screens/team/MemberFields.h"

namespace MemberFields {

namespace {

using Editor = MemberField::Editor;

// A field whose caption and value fields are named after its record key.
MemberField named(const char* target, rt::Rect area, Editor editor, const char* label, const char* key,
                  const char* caption, const char* value)
{
    // Filled by position, so the order must stay that of MemberField's members. The character
    // limit is not set here; manager sets it afterwards for the name field.
    return {target, area, editor, label, key, caption, value};
}

MemberField firstname()
{
    return named("set_firstname", {30, 30, 580, 125}, Editor::Text, "team-add-user-firstname", "firstname",
                 "firstname_txt", "firstname_value_txt");
}

MemberField lastname()
{
    return named("set_lastname", {30, 190, 580, 125}, Editor::Text, "team-add-user-lastname", "lastname",
                 "lastname_txt", "lastname_value_txt");
}

MemberField email(double y)
{
    return named("set_email", {30, y, 580, 125}, Editor::Email, "team-add-user-email", "email", "email_txt",
                 "email_value_txt");
}

MemberField tel()
{
    return named("set_tel", {30, 520, 580, 125}, Editor::Digits, "team-add-user-tel", "tel", "tel_txt", "tel_value_txt");
}

MemberField adresse(double y)
{
    return named("set_adresse", {30, y, 580, 125}, Editor::Text, "team-add-user-adresse", "adresse", "adresse_txt",
                 "adresse_value_txt");
}

MemberField cp(double y)
{
    // Half a row wide: it ends at x 305, while the right-hand fields begin at 332 or 335.
    return named("set_cp", {30, y, 275, 125}, Editor::Digits, "team-add-user-cp", "cp", "cp_txt", "cp_value_txt");
}

MemberField language(double x, double y)
{
    // Names no value field: the choice is shown by the frame of the language box, which
    // MemberForm::redraw sets.
    return {"set_language", {x, y, 275, 125}, Editor::Language, "team-add-user-language", "language", "language_txt"};
}

MemberField entryDate(double y, const char* key, const char* caption, const char* value)
{
    // The target is the same in both forms though the record key is not: "creation_date" for a
    // rep, "entree" for a manager. The calendar's answer is matched by target and then stored
    // under the key.
    return named("creation_date", {332, y, 275, 125}, Editor::Date, "team-add-user-creation-date", key, caption, value);
}

MemberField birthDate(double y, const char* key, const char* caption, const char* value)
{
    // MemberForm::edit compares this target to decide whether the calendar opens on a preset birth
    // date, so renaming it here alone would lose the preset.
    return named("date_of_birth", {30, y, 275, 125}, Editor::Date, "team-add-user-date-of-birth", key, caption, value);
}

}  // namespace

std::vector<MemberField> rep()
{
    // The areas do not overlap, so each tap has at most one owner. A tap at (340, 900), for
    // example, lies in the language area, x 335 to 610 and y 838 to 963, and misses the objective
    // beside it, which ends at x 305.
    return {firstname(),
            lastname(),
            entryDate(1668, "creation_date", "creation_date_txt", "creation_date_value_txt"),
            birthDate(1668, "date_of_birth", "date_of_birth_txt", "date_of_birth_value_txt"),
            adresse(1172),
            named("set_localite", {30, 1340, 580, 125}, Editor::Text, "team-add-user-localite", "localite",
                  "localite_txt", "localite_value_txt"),
            cp(1502),
            named("set_objectif", {30, 838, 275, 125}, Editor::Digits, "team-add-user-objectif", "objectif",
                  "objectif_txt", "objectif_value_txt"),
            email(352),
            tel(),
            named("set_poste", {30, 686, 580, 125}, Editor::JobList, "team-add-user-poste", "poste", "poste_txt",
                  "poste_value_txt"),
            language(335, 838)};
}

std::vector<MemberField> manager(Manager kind)
{
    // Decides three things below: the label of the name field, whether there is a period box, and
    // where the language box stands.
    const bool leader = kind == Manager::TeamLeader;
    // Team and group names are cut at this many characters as they are typed.
    constexpr int kNameLimit = 35;
    // The record key is "team_name" for a group as well; only the label differs.
    MemberField name = named("set_team_name", {30, 1012, 580, 125}, Editor::Text,
                             leader ? "team-add-user-team-name" : "team-add-user-group-name", "team_name",
                             "team_name_txt", "team_name_value_txt");
    name.maxChars = kNameLimit;
    // The dates and the town use the keys "entree", "naissance" and "ville" here, where the rep's
    // record has "creation_date", "date_of_birth" and "localite".
    std::vector<MemberField> fields{firstname(),
                                    lastname(),
                                    email(356),
                                    tel(),
                                    entryDate(1802, "entree", "entree_txt", "entree_value_txt"),
                                    name,
                                    birthDate(1802, "naissance", "naissance_txt", "naissance_value_txt"),
                                    adresse(1322),
                                    named("set_localite", {30, 1482, 580, 125}, Editor::Text, "team-add-user-localite",
                                          "ville", "ville_name_txt", "ville_name_value_txt"),
                                    cp(1644)};
    // The period takes the left half of the row at y 850, which moves the language to x 335;
    // without a period the language has the left half, at x 30.
    if (leader)
        fields.push_back({"set_delay", {30, 850, 275, 125}, Editor::Period, "team-add-user-objectif", "delay", "delay_txt"});
    // Typed freely here, whereas the rep's title is picked from a list.
    fields.push_back(named("set_poste", {30, 686, 580, 125}, Editor::Text, "team-add-user-poste", "poste", "poste_txt",
                           "poste_value_txt"));
    fields.push_back(language(leader ? 335 : 30, 850));
    return fields;
}

}  // namespace MemberFields
