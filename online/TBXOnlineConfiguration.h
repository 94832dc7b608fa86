#pragma once
// The online game's data asset: the play menu's pictures, the daily ticket's
// defaults, the two service addresses and the texts of the first-time popup,
// with the resource paths of the online message boxes' icons.
#include <string>

#include "content/localization/LocString.h"

namespace TBX::Online {

struct TBXOnlineConfiguration {
    static constexpr const char* MESSAGE_BOX_PATH = "Message Box Images/";
    static constexpr const char* ONLINE_FTUE_MESSAGE_BOX_ICON_PATH =
        "Message Box Images/img_messagebox_multiplayer";
    static constexpr const char* ONLINE_TRY_AGAIN_MESSAGE_BOX_ICON_PATH =
        "Message Box Images/Img_Popup_Icon_MessageBox_Wifi_Blue";
    static constexpr const char* ONLINE_SESSION_ENDED_MESSAGE_BOX_ICON_PATH =
        "Message Box Images/Img_Popup_Icon_MessageBox_Cry_";
    static constexpr const char* ONLINE_RECONNECT_MESSAGE_BOX_ICON_PATH =
        "Message Box Images/Img_Popup_Icon_MessageBox_Wifi_Blue";
    static constexpr const char* ONLINE_FREE_GAME_MESSAGE_BOX_ICON_PATH =
        "Message Box Images/img_messagebox_multiplayer";

    // The play menu's online button without a ticket (watch an ad) and with
    // one or without ads (free play): asset paths.
    std::string playMenuWatchAdSprite;
    std::string playMenuFreePlaySprite;
    // Defaults of the daily ticket's ad params, and its hour (server time).
    bool freeTicketDispenseAllowed = false;
    int freeTicketDispenseHour = 0;
    int freeTicketDispenseDays = 1;
    // Production addresses: the server-allocation service (the whole
    // address) and the matchmaker's base address.
    std::string multiroomService_GetConnectionEndpoint;
    std::string matchmakingService_BaseURL;
    KVT::Content::LocString onlineFtuePopupTitle;
    KVT::Content::LocString onlineFtuePopupMainText;
    // Used in place of the two above when they hold a valid text key.
    KVT::Content::LocString optionalGXOnlineFtuePopupTitle;
    KVT::Content::LocString optionalGXOnlineFtuePopupMainText;
};

// The online screens the card game loads when first needed (template names).
struct TBXOnlineLazyLoadingDefinitions {
    std::string onlineAvatarSelectorControllerPrefab;
    std::string onlineConsentGallionPrefab;
};

}  // namespace TBX::Online
