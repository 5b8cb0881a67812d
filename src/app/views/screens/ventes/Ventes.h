#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"
#include "views/screens/ventes/BigPictureViewer.h"

#include "runtime/core/Record.h"
#include "runtime/display/MovieClip.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The list of recorded actions in one of six contexts: a person's (for one product
// and period), a person's within a challenge, or one product's within a team or a
// group. Each action is a head row followed by its lines. Only a window of the rows
// is drawn, MAX_ITEMS of them and up to half as many again, traded at the ends when
// the list springs back there. Managers delete an action of the person they look at
// (the server must agree); a photo opens full screen, a long comment in the viewer.
// Reports "ready", "showed", "hidded" and "click_back".
class Ventes : public Screen, private ScrollHost {
public:
    static constexpr const char* CONTEXT_BY_USER = "context_by_user";
    static constexpr const char* CONTEXT_BY_USER_BY_GROSEILLES = "context_by_user_by_groseilles";
    static constexpr const char* CONTEXT_BY_USER_BY_CHALLENGE = "context_by_user_by_challenge";
    static constexpr const char* CONTEXT_BY_TYPE_ACTION = "context_by_type_action";
    static constexpr const char* CONTEXT_BY_TYPE_ACTION_BY_TEAM = "context_by_type_action_by_team";
    static constexpr const char* CONTEXT_BY_TYPE_ACTION_BY_GROUP = "context_by_type_action_by_group";

    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* HEAD_SYMBOL = "ListeVentesItemEnteteGraph";
    static constexpr const char* LINE_SYMBOL = "ListeVentesItemGraph";
    static constexpr const char* CLICK_BACK = "click_back";

    static constexpr std::size_t MAX_ITEMS = 30;
    // Characters.
    static constexpr std::size_t COMMENT_VIEWER_FROM = 50;
    static constexpr std::size_t MORE_COMMENTS_FROM = 80;
    // Seconds.
    static constexpr double DRAW_DELAY = 0.3;
    static constexpr double BADGE_DELAY = 0.2;
    static constexpr double TOUCH_DELAY = 1;
    static constexpr double RISE_DELAY = 1.5;
    static constexpr double RISE_TIME = 1;

    Ventes(int bgClip = -1, ComponentCallback callback = {});
    ~Ventes() override;

    std::string context;
    std::string destUserToken;
    std::string produitToken;
    std::string teamToken;
    std::string groupToken;
    std::string challengeToken;
    std::string period;
    rt::Record userBadgeData = nullptr;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double x, double y = 0) override;
    void destroy() override;

    // Exists while the screen is shown.
    const ClipPtr& header() const { return header_; }
    // The rows of the last reply, and the drawn window of them in position order.
    const std::vector<rt::Record>& rows() const { return rows_; }
    const std::vector<ClipPtr>& liveRows() const { return live_; }
    const ListScroller& scroller() const { return scroller_; }
    double restTop() const { return restTop_; }
    const BigPictureViewer& pictureViewer() const { return viewer_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void showed() override;
    void hidded() override;

private:
    void buildHeader();
    void load();
    void onLoaded(const ServerReply& reply);
    void makeItems(std::size_t startIndex, std::size_t count, bool inBottom = true);
    ClipPtr makeRow(const rt::Record& row);
    void fillHead(const rt::Record& row);
    void fillLine(const rt::Record& row);
    void releaseRow(const ClipPtr& row);
    void releaseLive();
    void enableTouch();
    void disableTouch();
    void reloadItems();
    void onHeaderTap(GestureData& gesture);
    void onRowTap(GestureData& gesture);
    void confirmDelete(const rt::Record& head);
    void doDeleteVente(const std::string& venteToken);
    void onDeleted(const std::string& venteToken, const ServerReply& reply);
    bool byProduct() const;

    // ScrollHost
    bool inPlace() const override;
    void springsBack(Edge edge) override;

    ComponentCallback callback_;
    ClipPtr header_;
    std::shared_ptr<rt::MovieClip> headSymbol_, lineSymbol_;
    std::shared_ptr<rt::DisplayObjectContainer> headHolder_, lineHolder_;
    std::vector<rt::Record> rows_;
    std::vector<ClipPtr> live_;
    ListScroller scroller_;
    BigPictureViewer viewer_;
    double restTop_ = 0;
    bool opening_ = false;
    bool touchOn_ = false;
};
