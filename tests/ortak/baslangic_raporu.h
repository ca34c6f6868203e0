#pragma once

#include <array>
#include <string_view>

namespace dengevar::test {

// The report of the plant at start (18000 W, 75 %, 0,70, 0,95, no
// transformer), written out once by hand from the calculation's values.
inline constexpr std::array<std::string_view, 32> BaslangicRaporu = {
    "Trafo Gücü :0",
    "Trafo Dengevar Gücü :0",
    "",
    "Kurulu Gücü :18000",
    "Talep Yüzdesi :75",
    "",
    "Mevcut CosQ Değeri :",
    "CosQ1 = 0,70",
    "Q1 = 45,5729959991943",
    "",
    "İstenen CosQ Değeri :",
    "CosQ2 = :0,95",
    "Q2 = 18,1948723387668",
    "",
    "TanQ1 = + Tan45,5729959991943 = 1,02020406122041",
    "Q1 = P x TanQ1",
    "Q1 = 13772,7548264755",
    "",
    "TanQ2 = + Tan18,1948723387668 = 0,328684105178863",
    "Q2 = P x TanQ2",
    "Q2 = 4437,23541991465",
    "",
    "Kurulması gereken dengevar gücü değeri",
    "Qc = Q1 - Q2",
    "Qc = 9335,51940656085",
    "Hesaplanan Kondansatör Gücü :9,5KVAR(Yuvarlama)",
    "",
    "Buna Göre : ",
    "5 Kademeli Röle İçin Grup dizilişi :2 + 2 + 2 + 2 + 2 = 10",
    "7 Kademeli Röle İçin Grup dizilişi :1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 = 10,5",
    "8 Kademeli Röle İçin Grup dizilişi :1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 = 12",
    "12 Kademeli Röle İçin Grup dizilişi :0,5 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 = "
    "11,5",
};

} // namespace dengevar::test
