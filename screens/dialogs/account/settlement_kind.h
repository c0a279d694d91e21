#pragma once

// The four settlements of a finished level, one panel each.
enum class SettlementKind { Level, Themes, Infinite, Challenge };

// Which settlement a finished level opens, with its number: the level, or the whole seconds a
// timed level took.
struct SettlementEntry {
    SettlementKind kind = SettlementKind::Level;
    int number = 0;
};
