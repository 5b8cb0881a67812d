/*
 * Records, lists and deletes sales, and counts who sold a product. Each handler first loads the
 * caller's record and takes the circle from it, then checks that the seller, team, group or
 * product asked for lies within reach before turning to SalesBook. Recording a sale also compares
 * the circle's ranking before and after, so that AlertBook can announce who was passed. Records
 * from userRecord have their roles compared in lower case, rows from circleMembers in upper case;
 * the two must not be mixed.
 */
#include "actions/SalesActions.h"

#include "ActionRouter.h"
#include "AlertBook.h"
#include "PollFeeds.h"
#include "SalesBook.h"
#include "UserDirectory.h"
#include "RecordFields.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace server {

namespace {

// The longest quantity the form lets through, in digits.
constexpr int kMaxQuantityDigits = 6;

// Meant for a record from userRecord: "TL", as roles are written for the circleMembers rows, would
// not match.
bool isManager(const Json& member)
{
    const std::string role = text(member, "role");
    return role == "tl" || role == "grp" || role == "ceo";
}

// A number sent as a number or as digits; nothing for anything else.
std::optional<qint64> wholeNumber(const Json& value, int maxDigits)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (!value.is_string())
        return std::nullopt;
    const QString digits = QString::fromStdString(value.get<std::string>());
    static const QRegularExpression pattern(QStringLiteral("^[0-9]*$"));
    // For text, "12" and "007" pass, "-1" and "1.5" do not, and neither does a text longer than
    // maxDigits, which keeps the conversion from overflowing.
    if (!pattern.match(digits).hasMatch() || digits.size() > maxDigits)
        return std::nullopt;
    // A blank field reads as 0. postSale accepts that as no discount, but refuses it as a
    // quantity.
    return digits.isEmpty() ? 0 : digits.toLongLong();
}

double numberOf(const Json& record, const char* key)
{
    const auto value = record.find(key);
    // A missing or non-numeric field gives 0, so a product flag that is absent reads as off.
    return value != record.end() && value->is_number() ? value->get<double>() : 0;
}

// Checks the whole sale before storing any of it: one bad line refuses all the lines, because
// record() is called once, after the loop. Prices, points and product rules come from the stored
// product, never from the request.
Json postSale(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const Json& data = request.data;
    // contains() has to come before the brackets, since reading a missing key of a const object
    // with [] is not allowed.
    if (!data.is_object() || !data.contains("produits") || !data["produits"].is_array() || data["produits"].empty())
        return errorReply("no product lines");
    const Json seller = context.users.userRecord(qtext(data, "seller"));
    if (text(seller, "role") != "dc" || !coversSeller(viewer, seller))
        return errorReply("seller out of the caller's scope");
    // The team sent must still be the seller's stored one, so a form filled in before he changed
    // team is refused.
    if (text(data, "team_token") != text(seller, "team_token"))
        return errorReply("not the seller's team");
    // The text carries no time zone, so Qt reads it as the server's local time, and the seconds
    // stored depend on that setting.
    const QDateTime date = QDateTime::fromString(qtext(data, "date"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!date.isValid())
        return errorReply("bad date");

    // The values go in by position and must follow the order NewSale expects. Circle, seller and
    // team are taken from stored records; the caller is kept beside the seller, as a manager may
    // post for a rep. The lines start empty and are filled below.
    SalesBook::NewSale sale{qtext(viewer, "circle_token"), qtext(seller, "user_token"), qtext(seller, "team_token"),
                            request.userToken, date.toSecsSinceEpoch(), false, {}, qtext(data, "client_action_id")};
    for (const Json& line : data["produits"]) {
        if (!line.is_object())
            return errorReply("bad product line");
        const Json product = context.sales.product(sale.circleToken, qtext(line, "produit_token"));
        if (!product.is_object())
            return errorReply("unknown product");
        if (numberOf(product, "tl_only") == 1) {
            if (!isManager(viewer))
                return errorReply("product reserved to managers");
            // One reserved product marks the entire sale, whatever its other lines hold.
            sale.tlOnly = true;
        }
        // The two defaults differ on purpose: a line without a quantity is refused, a line without
        // a discount has a discount of 0.
        const std::optional<qint64> quantity =
            line.contains("quantity") ? wholeNumber(line["quantity"], kMaxQuantityDigits) : std::nullopt;
        const std::optional<qint64> remise = line.contains("remise") ? wholeNumber(line["remise"], 2) : qint64{0};
        if (!quantity || !remise)
            return errorReply("bad quantity or discount");
        const qint64 count = *quantity, discount = *remise;
        if (count <= 0 || discount > 99)
            return errorReply("bad quantity or discount");
        if (discount > 0 && numberOf(product, "avec_remise") != 1)
            return errorReply("no discount on this product");
        // "none" stands for no picture. A missing, empty or "none" token is refused when the
        // product requires a photo, and otherwise stored as "none".
        const QString pict = line.contains("pict_token") ? qtext(line, "pict_token") : QStringLiteral("none");
        if (numberOf(product, "avec_photo") == 1 && (pict.isEmpty() || pict == u"none"))
            return errorReply("photo required");
        // The server's totals, by the form's rule.
        const double factor = static_cast<double>(100 - discount);
        // Unit value times quantity, less the discount: 50 points, 3 pieces and 20 percent off
        // give 50 * 3 / 100 * 80 = 120. Points and price go through this; groseilles below are
        // multiplied by the quantity alone, so a discount does not reduce them.
        const auto total = [&](const char* key) { return numberOf(product, key) * static_cast<double>(count) / 100 * factor; };
        sale.lines.push_back({qtext(product, "produit_token"), qtext(line, "description"), count,
                              pict.isEmpty() ? QStringLiteral("none") : pict, total("points"),
                              numberOf(product, "groseilles") * static_cast<double>(count), total("prix")});
    }
    // A sale that passes someone in the ranking is announced to both.
    const auto sellerMember = context.pollFeeds.member(sale.seller);
    // The ranking compared is that of the seller's own period, with "s" as the fallback when the
    // feeds do not know him.
    const QString period = sellerMember ? sellerMember->period : QStringLiteral("s");
    // This has to be read before record(): taken afterwards, it would already hold the new sale
    // and no passing would show.
    const QStringList before = AlertBook::ranking(context.pollFeeds, sale.circleToken, period);
    const auto token = context.sales.record(sale);
    if (!token)
        return errorReply("not stored");
    // Reached only once the sale is stored, so a failed one announces nothing.
    context.alerts.queuePassing(sale.seller, before, AlertBook::ranking(context.pollFeeds, sale.circleToken, period));
    return successReply(Json{{"vente_token", token->toStdString()}});
}

// The person asked for (the caller when none is): any member of the caller's circle,
// whose actions the rankings open for everyone.
Json sellerAsked(const ActionContext& context, const ActionRequest& request, const Json& viewer)
{
    const QString asked = queryText(request, "dest_user_token");
    const Json seller = context.users.userRecord(asked.isEmpty() ? request.userToken : asked);
    // The null returned becomes a JSON null, which the caller recognises with is_object(). An
    // unknown person and one of another circle give the same answer.
    if (!seller.is_object() || text(seller, "circle_token") != text(viewer, "circle_token"))
        return nullptr;
    return seller;
}

// Which of a person's actions are listed: those of `produit_token` (all when it is
// empty), or those that count in `challenge_token`.
enum class ActionsOf { Product, Challenge };

Json actionsByUser(const ActionContext& context, const ActionRequest& request, ActionsOf which)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const Json seller = sellerAsked(context, request, viewer);
    if (!seller.is_object())
        return errorReply("not the caller's circle");
    // The token comes from the record found, because the request may have named nobody and meant
    // the caller.
    const QString token = qtext(seller, "user_token");
    return successReply(Json{{"actions", which == ActionsOf::Challenge
                                             ? context.sales.actionsInChallenge(token, queryText(request, "challenge_token"))
                                             : context.sales.actionsOf(token, queryText(request, "produit_token"))}});
}

// A product's actions in a team (`byTeam` 1, `team_token`) or a group (`byGroup` 1,
// `group_token`) of the caller's circle, which the rankings open for every member.
// Like a person's list, it lists every period's.
Json actionsByProduct(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    const QString circle = qtext(viewer, "circle_token");
    const QString product = queryText(request, "produit_token");
    if (!context.sales.product(circle, product).is_object())
        return errorReply("unknown product");
    QString team, group;
    // byTeam wins when both flags are sent. One of the two tokens stays empty, and that tells
    // actionsWithProductIn which scope is meant.
    if (queryText(request, "byTeam") == u"1") {
        team = queryText(request, "team_token");
        if (!context.users.teamInCircle(team, circle))
            return errorReply("not the caller's circle");
    } else if (queryText(request, "byGroup") == u"1") {
        group = queryText(request, "group_token");
        if (!context.users.groupInCircle(group, circle))
            return errorReply("not the caller's circle");
    } else {
        return errorReply("neither byTeam nor byGroup");
    }
    return successReply(Json{{"actions", context.sales.actionsWithProductIn(circle, product, team, group)}});
}

Json deleteSale(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (!isManager(viewer))
        return errorReply("managers only");
    // Without an object as body the token is empty, and the request is left to the lookup below to
    // refuse.
    const QString sale = request.data.is_object() ? qtext(request.data, "vente_token") : QString();
    const auto sellerToken = context.sales.sellerOf(sale, qtext(viewer, "circle_token"));
    if (!sellerToken)
        return errorReply("unknown action");
    // The seller is found from the stored sale, then his record is checked against the manager's
    // scope. This must precede remove(), which receives the sale's token alone and knows nothing
    // of the caller.
    if (!coversSeller(viewer, context.users.userRecord(*sellerToken)))
        return errorReply("seller out of the caller's scope");
    if (!context.sales.remove(sale))
        return errorReply("not deleted");
    return successReply(Json{{"vente_token", sale.toStdString()}});
}

// The stand-in mails nothing: it checks the request and says where the file would go,
// which is always the caller's own address.
Json exportSales(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (queryText(request, "circle_token") != qtext(viewer, "circle_token"))
        return errorReply("not the caller's circle");
    // The comparison is exact, so an address that differs only in case is refused.
    if (queryText(request, "email") != qtext(viewer, "email"))
        return errorReply("not the caller's address");
    return successReply(Json{{"email", text(viewer, "email")}});
}

// Who recorded a product: the managers' people at `level` (1 reps, 2 team leaders, of
// `groupToken` when given, 3 group managers) within the caller's scope, each with
// `actions`, the actions holding the product of the reps under that person.
Json usersByAction(const ActionContext& context, const ActionRequest& request)
{
    const Json viewer = context.users.userRecord(request.userToken);
    if (!viewer.is_object())
        return errorReply("unknown user");
    if (!isManager(viewer))
        return errorReply("managers only");
    const QString circle = qtext(viewer, "circle_token");
    const int level = queryText(request, "level").toInt();
    // A missing or unreadable level converts to 0 and is refused with the others outside 1 to 3.
    const char* levelRole = level == 1 ? "DC" : level == 2 ? "TL" : level == 3 ? "GRP" : nullptr;
    if (!levelRole)
        return errorReply("level not allowed");
    const std::string group = queryText(request, "groupToken").toStdString();
    // The counts are fetched once for the circle, by rep, and summed per person below, instead of
    // one query for each person listed.
    const QHash<QString, qint64> counts = context.sales.actionsWithProduct(circle, queryText(request, "produitToken"));
    const Json members = context.users.circleMembers(circle);
    const std::string role = text(viewer, "role");
    // The head sees the whole circle, a group manager his group, a team leader his team. `role` is
    // the viewer's, in lower case, whereas levelRole is compared with the rows' upper case.
    const auto inScope = [&](const Json& member) {
        return role == "ceo" || (role == "grp" && text(member, "group_token") == text(viewer, "group_token"))
               || (role == "tl" && text(member, "team_token") == text(viewer, "team_token"));
    };
    Json list = Json::array();
    for (Json member : members) {
        // The group narrows the list at each of the three levels when it is given, on top of the
        // viewer's scope.
        if (text(member, "role") != levelRole || !inScope(member) || (!group.empty() && text(member, "group_token") != group))
            continue;
        qint64 actions = 0;
        // A rep is credited with his own count, a leader with his team's, a group manager with his
        // group's: reps with 2 and 3 actions give their leader 5. A rep absent from the counts
        // adds 0, and people whose total is 0 stay in the list.
        for (const Json& rep : members)
            if (text(rep, "role") == "DC"
                && (level == 1 ? text(rep, "user_token") == text(member, "user_token")
                    : level == 2 ? text(rep, "team_token") == text(member, "team_token")
                                 : text(rep, "group_token") == text(member, "group_token")))
                actions += counts.value(qtext(rep, "user_token"));
        member["actions"] = actions;
        list.push_back(std::move(member));
    }
    return successReply(Json{{"list", std::move(list)}});
}

}  // namespace

void addSalesActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("vente_post"),
               {.handle = [context](const ActionRequest& request) { return postSale(context, request); }});
    // Both listings by user run through actionsByUser; the enum value fixed here decides whether
    // it reads produit_token or challenge_token.
    router.add(QStringLiteral("vente_actionsbyuser"), {.handle = [context](const ActionRequest& request) {
                   return actionsByUser(context, request, ActionsOf::Product);
               }});
    router.add(QStringLiteral("vente_actionsbyuserbychallenge"), {.handle = [context](const ActionRequest& request) {
                   return actionsByUser(context, request, ActionsOf::Challenge);
               }});
    router.add(QStringLiteral("vente_actionsbyproduittoken"),
               {.handle = [context](const ActionRequest& request) { return actionsByProduct(context, request); }});
    router.add(QStringLiteral("vente_delete"),
               {.handle = [context](const ActionRequest& request) { return deleteSale(context, request); }});
    router.add(QStringLiteral("user_listbyaction"),
               {.handle = [context](const ActionRequest& request) { return usersByAction(context, request); }});
    router.add(QStringLiteral("vente_export"),
               {.handle = [context](const ActionRequest& request) { return exportSales(context, request); }});
}

}  // namespace server
