/*
 * Takes the struct's defaults for any language but "en", which swaps the two number separators.
 */
#include "platform/RegionalProfile.h"

RegionalProfile RegionalProfile::ForLanguage(const std::string& code) {
    RegionalProfile p;
    if (code == "en") {
        p.decimal = '.';
        p.thousand = ',';
    }
    return p;
}
