#pragma once
// Tells from the device's country code whether the user is in Europe, for the
// default and opponent flags.
#include <string_view>

namespace Rummy::Avatars {

class RummyRegionDetector {
public:
    static constexpr std::string_view EU_COUNTRIES =
        "AT,BE,BG,HR,CY,CZ,DK,EE,FI,FR,DE,GR,HU,IE,IT,LV,LT,LU,MT,NL,PL,PT,RO,SK,SI,ES,SE,GB,IC,GF,"
        "PF,GP,MF,MQ,RE,YT,NC,WF,PM,BL,FO,GL,AX,BQ,AW,SX,CW,IM,JE,GG,AI,BM,IO,VG,KY,FK,GI,MS,PN,SH,"
        "GS,TC,IS,LI,NO,AC,TA,SJ,BV,CH";

    // "de-AT" reads as DE; the code must equal one whole entry of the list
    // (a part such as "E" or "T,B" is no country).
    static bool IsUserInEurope(std::string_view countryCode);
};

}  // namespace Rummy::Avatars
