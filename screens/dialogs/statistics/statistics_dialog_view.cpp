/*
 * Lays out the statistics page as a stack of blocks on a panel of fixed size. The template's
 * function opens the dialog, reads the figures once and passes them to the block functions in
 * turn. Each of these takes the distance of its top edge from the panel's top and returns where
 * the next may start, so a block that grows pushes the later ones down; Calendar comes last and
 * returns nothing. The tables share Block for the heading and TableRow for the lines. The close
 * button and the return key run the same handler.
 */
#include "screens/dialogs/statistics/statistics_dialog_view.h"

#include <string>
#include <vector>

#include "platform/art/palette.h"
#include "screens/dialogs/statistics/statistics_dialog.h"
#include "screens/kit/kit.h"

using art::Palette;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using kit::Anchor;
using kit::Style;

namespace {

constexpr Vector2 kPanelSize{660, 1080};
constexpr float kWidth = 600;  // of every block, centred on the panel
constexpr float kRow = 36;
constexpr float kGap = 14;  // between blocks
constexpr float kFirstColumn = 170;
constexpr float kCalendarCell = 50;

// A block of the page under its heading, its top edge `top` below the panel's.
GameObject& Block(GameObject& panel, const char* name, const std::string& heading, float top,
                  float height) {
    // Callers count `top` downwards as a positive number, while y grows upwards, hence the minus.
    GameObject& block = kit::Node(panel, name, {kWidth, height}).At(Anchor::Top, {0, -top});
    kit::Label(block, "Heading", heading, Style::Title)
        .Align(engine::TextAlign::Left)
        .Size({kWidth, kRow})
        .At(Anchor::TopLeft, {0, 0});
    return block;
}

// A row of a table: its label in the first column, then one cell a column, each named after
// its column's heading.
void TableRow(GameObject& block, const std::string& name, const std::string& label,
              const std::vector<std::string>& columns, const std::vector<std::string>& cells,
              int index, Style style) {
    // Row 0 holds the column names and starts one line down, under the block's heading: y is -36 -
    // 6 = -42, then -78 for row 1. The extra 6 sets the table off from its heading.
    const float y = -kRow * static_cast<float>(index + 1) - 6;
    GameObject& row = kit::Node(block, name, {kWidth, kRow}).At(Anchor::TopLeft, {0, y});
    kit::Label(row, "Name", label, style)
        .Align(engine::TextAlign::Left)
        .Size({kFirstColumn, kRow})
        .At(Anchor::Left, {0, 0});
    // The columns share what the first one leaves, 600 - 170 = 430: four get 107.5 each, two get
    // 215. The loop runs over the columns and reads the cell at the same index, so a caller must
    // pass at least as many cells as columns.
    const float pitch = (kWidth - kFirstColumn) / static_cast<float>(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        kit::Label(row, columns[i], cells[i], style)
            .Size({pitch, kRow})
            .At(Anchor::Left, {kFirstColumn + pitch * static_cast<float>(i), 0});
    }
}

// Each block below is laid out from `top` down and returns where the next may start.
float Levels(GameObject& panel, const StatisticsFigures& f, float top) {
    // One line for the heading and one for the column names come on top of the modes: three modes
    // would give 36 * 5 = 180. The 6 that TableRow adds is not counted here and comes out of kGap,
    // leaving 8 clear before the next block.
    const float height = kRow * static_cast<float>(f.levels.size() + 2);
    GameObject& block = Block(panel, "Levels", "Levels finished", top, height);
    std::vector<std::string> columns;
    for (LevelDifficulty d : kAllDifficulties) {
        columns.push_back(ToString(d));
    }
    // The columns are passed as cells too, so the heading row's labels show the very names their
    // objects bear.
    TableRow(block, "Difficulty", "", columns, columns, 0, Style::Caption);
    for (std::size_t r = 0; r < f.levels.size(); ++r) {
        std::vector<std::string> cells;
        // The counts stand in the order of kAllDifficulties, the order the columns were made in,
        // so no lookup is needed to match them.
        for (int n : f.levels[r].levels) {
            cells.push_back(std::to_string(n));
        }
        TableRow(block, f.levels[r].name, f.levels[r].name, columns, cells, static_cast<int>(r) + 1,
                 Style::Body);
    }
    return top + height + kGap;
}

float Counts(GameObject& panel, const StatisticsFigures& f, float top) {
    // Three lines: the heading, the column names and the single row of totals.
    const float height = kRow * 3;
    GameObject& block = Block(panel, "Counts", "Words and props", top, height);
    const std::vector<std::string> columns{"Words", "Hints", "Reminds", "Magics"};
    TableRow(block, "Kind", "", columns, columns, 0, Style::Caption);
    TableRow(block, "Totals", "All time", columns,
             {std::to_string(f.words), std::to_string(f.hints), std::to_string(f.reminds),
              std::to_string(f.magics)},
             1, Style::Body);
    return top + height + kGap;
}

float Times(GameObject& panel, const StatisticsFigures& f, float top) {
    const float height = kRow * static_cast<float>(f.times.size() + 2);
    GameObject& block = Block(panel, "Times", "Daily Challenge times", top, height);
    const std::vector<std::string> columns{"Best", "Average"};
    TableRow(block, "Difficulty", "", columns, columns, 0, Style::Caption);
    for (std::size_t r = 0; r < f.times.size(); ++r) {
        // Serves as both the row's object name and its visible label.
        const std::string name = ToString(f.times[r].difficulty);
        TableRow(block, name, name, columns, {f.times[r].best, f.times[r].average},
                 static_cast<int>(r) + 1, Style::Body);
    }
    return top + height + kGap;
}

// The streak on the heading's line, then the month with its solved days ringed.
void Calendar(GameObject& panel, const StatisticsFigures& f, float top) {
    // The figures pad the month to full weeks, so the division leaves no rest: 35 entries are 5
    // weeks, and the block is then 72 + 30 + 250 = 352 high.
    const std::size_t weeks = f.month.days.size() / 7;
    GameObject& block = Block(panel, "Calendar", "Streak", top,
                              kRow * 2 + 30 + kCalendarCell * static_cast<float>(weeks));
    // Its right edge stays 230 in from the block's, which clears the 220 wide "Longest" label by
    // 10.
    kit::Label(block, "Current", "Now " + StatisticsFigures::Days(f.currentStreak), Style::Body)
        .Tint(Palette::kPrimary)
        .Align(engine::TextAlign::Right)
        .Size({200, kRow})
        .At(Anchor::TopRight, {-230, 0});
    kit::Label(block, "Longest", "Longest " + StatisticsFigures::Days(f.longestStreak), Style::Body)
        .Align(engine::TextAlign::Right)
        .Size({220, kRow})
        .At(Anchor::TopRight, {0, 0});
    kit::Label(block, "Month", f.month.title, Style::Caption).At(Anchor::Top, {0, -kRow - 4});

    // Starts below the heading line, the month's title and 30 more, the room in which the weekday
    // names stand.
    GameObject& grid = kit::Node(block, "Days", {kCalendarCell * 7, kCalendarCell * weeks})
                           .At(Anchor::Top, {0, -kRow * 2 - 30});
    // Monday comes first because the figures' weeks begin there; another order would put the days
    // under the wrong names.
    const char* weekdays[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int c = 0; c < 7; ++c) {
        // Placed 28 above the grid's top edge and 28 high, so the names end where the first week
        // begins.
        kit::Label(grid, weekdays[c], weekdays[c], Style::Caption)
            .Size({kCalendarCell, 28})
            .At(Anchor::TopLeft, {kCalendarCell * static_cast<float>(c), 28});
    }
    for (std::size_t i = 0; i < f.month.days.size(); ++i) {
        const int day = f.month.days[i];
        // A cell outside the month gets no object, but its index still counts, which keeps the
        // days after it in their columns.
        if (day == 0) {
            continue;
        }
        // Index 9, for example, is column 2 of week 1, at 100 across and 50 down.
        const Vector2 at{kCalendarCell * static_cast<float>(i % 7),
                         -kCalendarCell * static_cast<float>(i / 7)};
        GameObject& cell =
            kit::Node(grid, "Day" + std::to_string(day), {kCalendarCell, kCalendarCell})
                .At(Anchor::TopLeft, at);
        // The ring is 46 across in a cell of 50, so the rings of neighbouring days stay apart.
        // Today can have both a ring and its own tint.
        if (f.month.solved[i]) {
            kit::Picture(cell, "Solved", "ring/green", {kCalendarCell - 4, kCalendarCell - 4});
        }
        kit::LabelView number = kit::Label(cell, "Text", std::to_string(day), Style::Body);
        if (day == f.month.today) {
            number.Tint(Palette::kSecondary);
        }
    }
}

}  // namespace

engine::Template StatisticsDialogView::Make() {
    return engine::Template(kName, [](GameObject* /*parent*/) -> GameObject& {
        kit::Dialog& dialog = kit::Dialog::Open(kName, kPanelSize);
        GameObject& root = dialog.gameObject();
        GameObject& panel = dialog.panel();
        auto& page = root.AddComponent<StatisticsDialog>();
        Ref<StatisticsDialog> self = &page;
        const auto close = [self] {
            if (StatisticsDialog* p = self.get()) {
                p->OnCloseButtonClick();
            }
        };

        kit::PictureView header = kit::Panel(panel, "Header", kit::PanelKind::Header, {420, 100})
                                      .At(Anchor::Top, {0, 44});
        kit::Label(header, "Text", "Statistics", Style::Heading).At({0, 4});
        kit::IconButton(panel, "BtClose", "icon/close", kit::RoundKind::Close, 76)
            .At(Anchor::TopRight, {8, 8})
            .OnClick(close);

        // Read once while the page is built; an open page keeps these figures until it is opened
        // again.
        const StatisticsFigures f = StatisticsDialog::Current();
        // The ribbon reaches 100 - 44 = 56 below the panel's top edge, so the first block starts
        // 48 under it.
        float top = Levels(panel, f, 104);
        top = Counts(panel, f, top);
        top = Times(panel, f, top);
        Calendar(panel, f, top);
        dialog.OnReturn(close);
        return root;
    });
}
