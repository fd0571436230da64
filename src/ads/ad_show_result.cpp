/*
 * Gives placements and results fixed English names for messages; a value outside its enum reads
 * "Unknown", and with no default case in the switches a compiler can warn about an enumerator that
 * has no name here.
 */
#include "ads/ad_show_result.h"

namespace zuvazoved::ads {

std::string_view NameOf(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::RewardedVideo:
            return "RewardedVideo";
        case AdPlacement::Interstitial:
            return "Interstitial";
        case AdPlacement::Banner:
            return "Banner";
    }
    return "Unknown";
}

std::string_view NameOf(AdResult result) {
    switch (result) {
        case AdResult::Completed:
            return "Completed";
        case AdResult::Skipped:
            return "Skipped";
        case AdResult::Failed:
            return "Failed";
        case AdResult::Unavailable:
            return "Unavailable";
    }
    return "Unknown";
}

}  // namespace zuvazoved::ads
