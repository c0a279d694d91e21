/*
 * Supplies the texts of the house adverts from one table, built on the first call and shared by
 * reference afterwards.
 */
#include "ads/house/house_ad_copy.h"

const std::vector<HouseAdCopy>& HouseAdCopy::All() {
    // The card draws a line per "\n" and a tile per letter: THEME takes 5 * 92 = 460 of its 620
    // units.
    static const std::vector<HouseAdCopy> copies = {
        {"Theme Journeys",
         "Every theme hides a sentence.\nFind its words and keep it in your book.",
         "Theme Journeys: collect every sentence", "icon/book", "THEME"},
        {"Daily Challenge", "A fresh puzzle every day.\nCan you beat the two-minute clock?",
         "Daily Challenge: beat the clock today", "icon/timer", "CLOCK"},
        {"Infinite Play",
         "Endless boards at the difficulty you choose.\nPlay for as long as you like.",
         "Infinite Play: boards without an end", "icon/play", "MORE"},
        {"Level by Level", "Climb the levels one board at a time,\nwith a gift every ten levels.",
         "Level by Level: a gift every ten", "icon/gift", "GIFT"},
    };
    return copies;
}
