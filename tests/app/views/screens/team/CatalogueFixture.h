#pragma once

#include "harness/SignedInAppFixture.h"

#include "models/Label.h"
#include "views/textFieldTool/TextFieldTool.h"

#include "runtime/core/Record.h"

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

// The catalogue's screens of the test's own over the signed-in app on a phone, against
// the stand-in server, reporting to a recorder instead of the navigation.
class CatalogueFixture : public SignedInAppFixture {
protected:
    std::string toastText() { return TextFieldTool::textField().text(); }
    const CallbackData* last(const std::string& type) const
    {
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            if (it->type == type)
                return &*it;
        return nullptr;
    }
    // The two buttons of the alert on top; 0 the first.
    void tapAlertButton(int index)
    {
        const auto clips = overDimLayer();
        ASSERT_GE(clips.size(), 2u);
        const auto& button = *clips.at(clips.size() - 2 + static_cast<std::size_t>(index));
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    // The head's catalogue as the server lists it.
    rt::Record headsCatalogue()
    {
        const rt::Record reply =
            askServer(NetworkDataManager::GET, NetworkDataManager::PRODUIT_LIST_FOR_CEO, {{"circle_token", "circle-demo"}});
        const rt::Record* response = rt::fieldOf(reply, "response", rt::Shape::Object);
        return response ? response->value("produits", rt::Record::array()) : rt::Record::array();
    }
    static const rt::Record* productNamed(const rt::Record& products, const std::string& label)
    {
        for (const rt::Record& p : products)
            if (p.value("label", "") == label)
                return &p;
        return nullptr;
    }
    // Records one action of the product now (the server counts by its own clock).
    void recordSaleNow(const std::string& seller, const std::string& team, const std::string& product)
    {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        char date[32];
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        const rt::Record line{{"produit_token", product}, {"quantity", "1"}, {"remise", 0}, {"pict_token", "none"},
                              {"description", ""}};
        const rt::Record reply = askServer(NetworkDataManager::POST, NetworkDataManager::VENTE_POST, nullptr,
                                           {{"produits", rt::Record::array({line})}, {"seller", seller},
                                            {"team_token", team}, {"date", date}});
        ASSERT_TRUE(reply.value("success", false)) << reply.dump();
    }

    std::vector<CallbackData> reports;
};
