/*
 * Serves the product catalogue over the router: lists cut to what the caller may see, counts of
 * recorded actions, and the edits. Each handler first loads the caller's record, and compares the
 * circle, team or group named in the request with that record or with the database before it reads
 * products. An edit goes further: it checks that the caller is the head, that the product is in
 * his circle and that the body is valid, and only then writes through ProductBook. Refusals pass
 * through one helper, which logs the reason and sends it as the error.
 */
#include "actions/CatalogueActions.h"

#include "ActionRouter.h"
#include "Database.h"
#include "ProductBook.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <limits>
#include <set>
#include <string>
#include <variant>

namespace server {

namespace {

Q_LOGGING_CATEGORY(lcCatalogue, "circle.server.catalogue")

constexpr int kMaxLabelLength = 25;
// The refusal texts in productOf() spell out both limits and must change with them.
constexpr int kMaxDescriptionLength = 500;

// The same reason goes to the log and to the caller, so it must be text that the caller may read.
Json refuse(const ActionRequest& request, const char* reason)
{
    qCInfo(lcCatalogue).noquote() << request.action << "refused:" << reason;
    return errorReply(reason);
}

// Expects the lower-case roles of the user record; any other role, an empty one included, is not a
// manager.
bool isManager(const std::string& role)
{
    return role == "tl" || role == "grp" || role == "ceo";
}

// The circle is part of the query, so a group token from another circle yields no teams. A failed
// query gives the same empty list.
QStringList teamsOfGroup(const ActionContext& context, const QString& groupToken, const QString& circleToken)
{
    QStringList teams;
    auto query = context.database.run(QStringLiteral("SELECT team_token FROM teams WHERE group_token = ? AND circle_token = ?"),
                                      {groupToken, circleToken});
    while (query && query->next())
        teams.push_back(query->value(0).toString());
    return teams;
}

// The start of the current period, in Unix seconds, or nothing for an unknown code.
std::optional<qint64> periodStart(const QString& code)
{
    // Days are taken in the server's local time zone. The week starts on Monday: on a Wednesday
    // dayOfWeek() is 3, so two days are taken off. A quarter starts at (month - 1) / 3 * 3 + 1 in
    // whole-number division: August gives 7 / 3 * 3 + 1 = 7, so July.
    const QDate today = QDate::currentDate();
    QDate start;
    if (code == u"s")
        start = today.addDays(1 - today.dayOfWeek());
    else if (code == u"m")
        start = QDate(today.year(), today.month(), 1);
    else if (code == u"t")
        start = QDate(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
    else if (code == u"a")
        start = QDate(today.year(), 1, 1);
    else
        return std::nullopt;
    return start.startOfDay().toSecsSinceEpoch();
}

// ---- the lists

Json listOf(const ActionContext& context, const ActionRequest& request, const char* role)
{
    const Json caller = context.users.userRecord(request.userToken);
    // The role comes from the action's registration, so a caller can use only the list registered
    // for his own role.
    if (!caller.is_object() || text(caller, "role") != role)
        return refuse(request, "not the caller's list");
    const QString circle = qtext(caller, "circle_token");
    if (queryText(request, "circle_token") != circle)
        return refuse(request, "not the caller's circle");
    // All three roles served here are managers, so reserved products are included. For the head
    // the team list stays empty, which stands for the whole circle.
    ProductBook::Audience audience{.teams = {}, .withTlOnly = true};
    // The conversion to std::string makes this compare the text; comparing two char pointers would
    // compare addresses.
    if (std::string(role) == "tl") {
        if (queryText(request, "team_token") != qtext(caller, "team_token"))
            return refuse(request, "not the caller's team");
        audience.teams = {qtext(caller, "team_token")};
    } else if (std::string(role) == "grp") {
        // The challenge wizard's product step names no group (the envelope's "null"): the
        // caller's own is meant.
        const QString group = queryText(request, "group_token");
        if (!group.isEmpty() && group != u"null" && group != qtext(caller, "group_token"))
            return refuse(request, "not the caller's group");
        audience.teams = teamsOfGroup(context, qtext(caller, "group_token"), circle);
    }
    return successReply(Json{{"produits", ProductBook(context.database).list(circle, audience)}});
}

// A team leader's list for a new challenge: the whole catalogue, each product
// "selected" when it is meant for his team (or for every team), else "unselected".
Json tlChallengeList(const ActionContext& context, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    if (!caller.is_object() || text(caller, "role") != "tl")
        return refuse(request, "not the caller's list");
    const QString circle = qtext(caller, "circle_token");
    const QString team = qtext(caller, "team_token");
    if (queryText(request, "circle_token") != circle || queryText(request, "team_token") != team)
        return refuse(request, "not the caller's circle or team");
    const ProductBook book(context.database);
    // The catalogue is read twice: first for this team, to collect the tokens meant for it, then
    // in full, to mark each product. With products A, B and C of which the team's list holds A and
    // C, B comes out as "unselected".
    std::set<std::string> forTeam;
    for (const Json& product : book.list(circle, {.teams = {team}, .withTlOnly = true}))
        forTeam.insert(product.value("produit_token", std::string()));
    Json products = book.list(circle, {.teams = {}, .withTlOnly = true});
    for (Json& product : products)
        product["selected"] = forTeam.count(product.value("produit_token", std::string())) ? "selected" : "unselected";
    return successReply(Json{{"produits", products}});
}

// The add-action form's list: the products for the team of the action.
Json addActionList(const ActionContext& context, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    if (!caller.is_object())
        return refuse(request, "unknown user");
    const QString circle = qtext(caller, "circle_token");
    QString team = queryText(request, "team_token");
    // A team named in the request must be in the caller's circle, though it need not be his own.
    // Without one, his own team is used.
    if (!team.isEmpty() && !context.users.teamInCircle(team, circle))
        return refuse(request, "not the caller's circle");
    if (team.isEmpty())
        team = qtext(caller, "team_token");
    // The reserved products go to managers, whatever the query asks.
    const bool withTlOnly = isManager(text(caller, "role")) && queryText(request, "tl_only") == u"1";
    ProductBook::Audience audience{.teams = team.isEmpty() ? QStringList() : QStringList{team}, .withTlOnly = withTlOnly};
    return successReply(Json{{"produits", ProductBook(context.database).list(circle, audience)}});
}

// The products of a team, a group or the circle with the actions recorded in it this period.
Json actionsList(const ActionContext& context, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    if (!caller.is_object())
        return refuse(request, "unknown user");
    const std::string role = text(caller, "role");
    const QString circle = qtext(caller, "circle_token");
    if (queryText(request, "circle_token") != circle)
        return refuse(request, "not the caller's circle");
    // The period is checked before the scope, so an unknown code is refused whatever else was
    // asked.
    const auto since = periodStart(queryText(request, "period"));
    if (!since)
        return refuse(request, "unknown period");
    QStringList teams;
    // The scopes are tried in order: byTeam wins over byGroup, and byCircle counts only when
    // neither of them is "1".
    if (queryText(request, "byTeam") == u"1") {
        const QString team = queryText(request, "team_token");
        // This check cannot be left to the one below, because the head passes that one for any
        // team.
        if (!context.users.teamInCircle(team, circle))
            return refuse(request, "not the caller's circle");
        // The head covers every team, a group manager the teams of his group, and anyone his own
        // team. The query for the group's teams runs only for a group manager.
        const bool covered = role == "ceo"
                             || (role == "grp" && teamsOfGroup(context, qtext(caller, "group_token"), circle).contains(team))
                             || team == qtext(caller, "team_token");
        if (!covered)
            return refuse(request, "not the caller's team");
        teams = {team};
    } else if (queryText(request, "byGroup") == u"1") {
        const QString group = queryText(request, "group_token");
        if (role != "ceo" && !(role == "grp" && group == qtext(caller, "group_token")))
            return refuse(request, "not the caller's group");
        teams = teamsOfGroup(context, group, circle);
        // The circle scope is passed on as an empty list, so a group without teams must stop here
        // or it would be counted as the whole circle. This also refuses the head when he names
        // another circle's group.
        if (teams.isEmpty())
            return refuse(request, "not the caller's group");
    } else if (queryText(request, "byCircle") != u"1" || (role != "ceo" && role != "grp")) {
        return refuse(request, "not the caller's scope");
    }
    // The audience picks the products to show, while the separate team list and the start time
    // pick the actions to count. A rep does not see the reserved products here either.
    const ProductBook::Audience audience{.teams = teams, .withTlOnly = isManager(role)};
    return successReply(Json{{"list", ProductBook(context.database).counted(circle, audience, teams, *since)}});
}

// ---- the head's edits

// The caller's circle when the caller is its head.
std::optional<QString> headsCircle(const ActionContext& context, const ActionRequest& request)
{
    const Json caller = context.users.userRecord(request.userToken);
    // An unknown caller and one with another role both give nothing, so the edits need a single
    // test.
    if (!caller.is_object() || text(caller, "role") != "ceo")
        return std::nullopt;
    return qtext(caller, "circle_token");
}

// Reads the membership from the database at each call; a missing row, a null or a failed query
// counts as no.
bool isFirmMember(const ActionContext& context, const ActionRequest& request)
{
    auto query = context.database.run(QStringLiteral("SELECT pellum_member FROM users WHERE user_token = ?"),
                                      {request.userToken});
    return query && query->next() && query->value(0).toInt() == 1;
}

// A whole number of at most 2^31 - 1, sent as a number or as digits.
std::optional<qint64> count(const Json& value)
{
    // Fractions are not integers in JSON terms and are refused, and so are negative numbers.
    if (value.is_number_integer()) {
        const auto n = value.get<qint64>();
        return n >= 0 && n <= std::numeric_limits<std::int32_t>::max() ? std::optional(n) : std::nullopt;
    }
    // Ten digits are enough for 2147483647 and keep std::stoll far from overflow. The pattern lets
    // 9999999999 through; the range check refuses it on the second pass.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!value.is_string() || !digits.match(QString::fromStdString(value.get<std::string>())).hasMatch())
        return std::nullopt;
    // The call goes back in with a number, so it takes the first branch and recurses only once.
    return count(Json(std::stoll(value.get<std::string>())));
}

// A flag: 0 or 1, as a number or as text; `kept` when the key is absent.
std::optional<int> flag(const Json& data, const char* key, int kept)
{
    const auto value = data.find(key);
    if (value == data.end())
        return kept;
    // The JSON booleans true and false equal neither form and are refused. An explicit null is
    // refused too, since only an absent key keeps the stored value.
    if (*value == 0 || *value == "0")
        return 0;
    if (*value == 1 || *value == "1")
        return 1;
    return std::nullopt;
}

// The product a body describes, or the reason it is refused; `stored` is the listed
// product an update changes (null for a new one).
std::variant<ProductBook::Product, const char*> productOf(const ActionContext& context, const ActionRequest& request,
                                                           const QString& circle, const Json& stored)
{
    const Json& data = request.data;
    if (!data.is_object())
        return "no product";
    // The circle in the body must match the caller's, but what is stored is the circle that the
    // callers of this function took from his record.
    if (qtext(data, "circle_token") != circle)
        return "not the caller's circle";
    ProductBook::Product product;
    // Trimmed before measuring, so a name of blanks only is refused and blanks around a name do
    // not count towards the 25.
    product.label = qtext(data, "label").trimmed();
    if (product.label.isEmpty() || product.label.size() > kMaxLabelLength)
        return "a name of 1 to 25 characters";
    product.description = qtext(data, "description");
    if (product.description.size() > kMaxDescriptionLength)
        return "a description of at most 500 characters";
    // A missing key becomes null, which count() refuses, so both numbers are required in an update
    // as well.
    const auto points = count(data.value("points", Json()));
    const auto groseilles = count(data.value("groseilles", Json()));
    if (!points || !groseilles)
        return "points and stars are whole numbers from 0 to 2147483647";
    product.points = *points;
    product.groseilles = *groseilles;
    // For a new product nothing is stored, so an absent flag falls back to 0; for an update it
    // keeps its stored value.
    const auto storedFlag = [&stored](const char* key) { return stored.is_object() ? stored.value(key, 0) : 0; };
    const auto photo = flag(data, "photoObligatoire", storedFlag("photoObligatoire"));
    const auto remise = flag(data, "remise", storedFlag("remise"));
    // Two spellings of the key are accepted; tl_only wins when the body has both.
    const auto tlOnly = flag(data, data.contains("tl_only") ? "tl_only" : "tlOnly", storedFlag("tl_only"));
    const auto pellum = flag(data, "pellum_product", storedFlag("pellum_product"));
    if (!photo || !remise || !tlOnly || !pellum)
        return "flags are 0 or 1";
    // Only a change needs firm membership. If the stored flag is 1 and the body leaves the key out
    // or sends 1, any head may still edit the rest; sending 0 requires a member.
    if (*pellum != storedFlag("pellum_product") && !isFirmMember(context, request))
        return "firm products are set by the firm's members";
    product.photo = *photo;
    product.remise = *remise;
    product.tlOnly = *tlOnly;
    product.pellum = *pellum;
    // The list must be there, even in an update, but it may be empty.
    const auto destList = data.find("destList");
    if (destList == data.end() || !destList->is_array())
        return "no list of teams";
    for (const Json& team : *destList) {
        // An entry that is not a string becomes an empty token and goes through the same circle
        // check. One refused team refuses the whole product.
        const QString token = team.is_string() ? QString::fromStdString(team.get<std::string>()) : QString();
        if (!context.users.teamInCircle(token, circle))
            return "a team outside the caller's circle";
        product.teams.push_back(token);
    }
    return product;
}

Json newProduct(const ActionContext& context, const ActionRequest& request)
{
    const auto circle = headsCircle(context, request);
    if (!circle)
        return refuse(request, "only the head edits the catalogue");
    // The null stands for no stored product, so absent flags become 0 and a firm product needs a
    // firm member from the start.
    const auto product = productOf(context, request, *circle, nullptr);
    if (const auto* reason = std::get_if<const char*>(&product))
        return refuse(request, *reason);
    const ProductBook products(context.database);
    const auto token = products.create(*circle, std::get<ProductBook::Product>(product));
    if (!token)
        return refuse(request, "not stored");
    // The reply reads the product back from the book by its new token instead of echoing the body.
    return successReply(Json{{"produit", products.listed(*token)}});
}

// The product of the body that the head may change: his circle and its token, or why not.
struct HeadsProduct {
    QString circle;
    QString token;
};
std::variant<HeadsProduct, const char*> headsProduct(const ActionContext& context, const ActionRequest& request,
                                                     const ProductBook& products)
{
    const auto circle = headsCircle(context, request);
    if (!circle)
        return "only the head edits the catalogue";
    // A body that is not an object gives an empty token here, so the check below decides and no
    // field is read from it.
    const QString token = request.data.is_object() ? qtext(request.data, "produit_token") : QString();
    // Ownership is read from the stored product and not from the body, so naming the right circle
    // in the request does not open another circle's product.
    if (products.circleOf(token) != *circle)
        return "not a product of the caller's circle";
    return HeadsProduct{*circle, token};
}

Json updateProduct(const ActionContext& context, const ActionRequest& request)
{
    const ProductBook products(context.database);
    const auto owned = headsProduct(context, request, products);
    if (const auto* reason = std::get_if<const char*>(&owned))
        return refuse(request, *reason);
    // These names refer into the variant above, which must stay alive for as long as they are
    // used.
    const auto& [circle, token] = std::get<HeadsProduct>(owned);
    // The stored product is passed along so that flags missing from the body keep their value.
    const auto product = productOf(context, request, circle, products.listed(token));
    if (const auto* reason = std::get_if<const char*>(&product))
        return refuse(request, *reason);
    if (!products.update(token, std::get<ProductBook::Product>(product)))
        return refuse(request, "not stored");
    return successReply(Json{{"produit", products.listed(token)}});
}

Json deleteProduct(const ActionContext& context, const ActionRequest& request)
{
    // Unlike an update, a deletion reads only the product's token from the body and needs no valid
    // product in it.
    const ProductBook products(context.database);
    const auto owned = headsProduct(context, request, products);
    if (const auto* reason = std::get_if<const char*>(&owned))
        return refuse(request, *reason);
    const QString& token = std::get<HeadsProduct>(owned).token;
    if (!products.remove(token))
        return refuse(request, "not stored");
    return successReply(Json{{"produit_token", token.toStdString()}});
}

}  // namespace

void addCatalogueActions(ActionRouter& router, const ActionContext& context)
{
    // One handler serves three actions. The role pointer it copies points to a string literal,
    // which lives as long as the program, so the handler may outlast this loop.
    for (const auto& [action, role] : {std::pair{"produit_listforceo", "ceo"}, std::pair{"produit_listfortl", "tl"},
                                       std::pair{"produit_listforgrp", "grp"}})
        router.add(QString::fromLatin1(action),
                   {.handle = [context, role](const ActionRequest& request) { return listOf(context, request, role); }});
    router.add(QStringLiteral("produit_listfortlchallenges"),
               {.handle = [context](const ActionRequest& request) { return tlChallengeList(context, request); }});
    router.add(QStringLiteral("produit_listfordc"),
               {.handle = [context](const ActionRequest& request) { return addActionList(context, request); }});
    router.add(QStringLiteral("produit_actionslist"),
               {.handle = [context](const ActionRequest& request) { return actionsList(context, request); }});
    router.add(QStringLiteral("produit_newfromceo"),
               {.handle = [context](const ActionRequest& request) { return newProduct(context, request); }});
    router.add(QStringLiteral("produit_update"),
               {.handle = [context](const ActionRequest& request) { return updateProduct(context, request); }});
    router.add(QStringLiteral("produit_delete"),
               {.handle = [context](const ActionRequest& request) { return deleteProduct(context, request); }});
}

}  // namespace server
