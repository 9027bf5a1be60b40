#pragma once
// The program's one regional profile (settings section "Intl"), in place of the
// machine's regional settings. The process locale stays "C".
#include <string>

struct RegionalProfile {
    char decimal = ',';     // sDecimal
    char thousand = '.';    // sThousand
    char list = ';';        // sList
    char date = '/';        // sDate
    char time = ':';        // sTime
    std::string shortDate = "dd/MM/yyyy";  // sShortDate
    int dateOrder = 1;      // iDate: 0 month-day-year, 1 day-month-year, 2 year-month-day

    // The defaults of a language: "," and "." for es, ca and pt; "." and "," for en.
    static RegionalProfile ForLanguage(const std::string& code);
};
