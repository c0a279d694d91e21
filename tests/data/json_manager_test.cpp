/*
 * Tests a store that keeps boards by level key, in memory as jsonDictionary and on disk in
 * storage.json, which is rewritten when an entry is added or deleted. A StoreRun brings the store
 * up on a headless engine over a folder, and its end is the end of a game run, so a second
 * StoreRun on that folder acts as the next start. The tests follow the data from loading, where an
 * unreadable file is moved aside, to saving through a temporary file and a rename, with failures
 * on the way. The last suites check the JSON writer alone.
 */
#include "data/json_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/board.h"
#include "data/atomic_file.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tests/platform/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using enginetest::ReadFile;
using enginetest::WriteFile;

// A board document in the compact form, keys in the board's order.
constexpr const char* kBoardText =
    "{\"rows\":2,\"cols\":3,\"words\":[\"AB\",\"FC\"],\"hints\":[1,0],"
    "\"boardCharacters\":[[\"A\",\"B\",\"C\"],[\"D\",\"E\",\"F\"]],"
    "\"boardStatus\":[[1,1,1],[0,1,1]],"
    "\"wordPlacements\":[{\"word\":\"AB\",\"row\":0,\"col\":0,\"h\":1,\"v\":0},"
    "{\"word\":\"FC\",\"row\":1,\"col\":2,\"h\":0,\"v\":-1}],"
    "\"difficultyIndex\":2,\"foundWords\":[\"FC\"]}";

// Built from the compact text, so storing this board must give back exactly that text. Tests
// compare the file with it byte for byte.
WordGame::Board SampleBoard() {
    WordGame::Board board;
    board.FromJson(Json::parse(kBoardText));
    return board;
}

// The store on a headless engine over a data folder, started as in the game.
class StoreRun {
  public:
    explicit StoreRun(const fs::path& dataDir)
        : engine(backend, engine::EngineOptions{dataDir, {}}) {
        // Echoing is a global switch, turned off because many tests provoke errors; the destructor
        // turns it on again for the tests that follow.
        engine::Debug::SetEchoToStderr(false);
        store = &engine::GameObject::Create("JsonManager").AddComponent<JsonManager>();
        // One frame, so that the store has been through its start before a test uses it.
        engine.Step(1.0f / 60);
    }
    ~StoreRun() { engine::Debug::SetEchoToStderr(true); }
    StoreRun(const StoreRun&) = delete;
    StoreRun& operator=(const StoreRun&) = delete;
    // Declared before the engine, which is built on it and so must be destroyed first.
    engine::HeadlessBackend backend;
    engine::Engine engine;
    // Owned by its game object in the engine, and valid only as long as this run.
    JsonManager* store = nullptr;
};

class JsonManagerTest : public ::testing::Test {
  protected:
    fs::path SaveFile() const { return folder.path() / "storage.json"; }
    enginetest::TempDir folder;
};

TEST_F(JsonManagerTest, FreshInstallHasNoBoardsAndTheFirstStoreWritesOneEntry) {
    StoreRun run(folder.path());
    EXPECT_EQ(JsonManager::instance.get(), run.store);
    EXPECT_EQ(run.store->GetLevelJson("Normal-Level1"), "");
    // Starting and asking write nothing; the file first appears with the first stored board.
    EXPECT_FALSE(fs::exists(SaveFile()));
    run.store->AddObjectToJson("Normal-Level12", SampleBoard().ToJson());
    EXPECT_EQ(ReadFile(SaveFile()), std::string("{\"Normal-Level12\":") + kBoardText + "}");
}

// What the level flow does when the managers come up with the game scene: its controller starts
// in the frame the store is created in, and asks for its board at once.
class BoardAsker : public engine::Component {
  public:
    // Tells a component that never started from one that asked and got the empty answer for an
    // unknown key.
    std::string seen = "not asked";

  protected:
    void Start() override { seen = JsonManager::instance->GetLevelJson("Normal-Level12"); }
};

TEST_F(JsonManagerTest, AControllerStartingWithTheStoreFindsTheSavedBoard) {
    WriteFile(SaveFile(), std::string("{\"Normal-Level12\":") + kBoardText + "}");
    engine::HeadlessBackend backend;
    engine::Engine engine(backend, engine::EngineOptions{folder.path(), {}});
    // Created before the store, so its start may come first in the shared frame. The store
    // therefore has to load as it is created and not wait for its own start.
    auto& asker = engine::GameObject::Create("GameController").AddComponent<BoardAsker>();
    engine::GameObject::Create("JsonManager").AddComponent<JsonManager>();
    engine.Step(1.0f / 60);
    EXPECT_EQ(asker.seen, kBoardText);
}

TEST_F(JsonManagerTest, StoredBoardReadsBackAsTheSameBoard) {
    StoreRun run(folder.path());
    WordGame::Board board = SampleBoard();
    // Differs from the sample text, so the board read back must come from what was stored.
    board.hintList[1] = 2;
    run.store->AddObjectToJson("Theme-DifficultyHard-Theme3-Level7", board.ToJson());
    WordGame::Board back;
    back.FromJson(Json::parse(run.store->GetLevelJson("Theme-DifficultyHard-Theme3-Level7")));
    EXPECT_EQ(back, board);
}

TEST_F(JsonManagerTest, StoringTwiceKeepsOneEntryWithTheSecondBoard) {
    StoreRun run(folder.path());
    WordGame::Board board = SampleBoard();
    run.store->AddObjectToJson("Normal-Level1", board.ToJson());
    // Makes the second board differ from the first, so that the file shows which of them was kept.
    board.foundedWords.Add(u"AB");
    run.store->AddObjectToJson("Normal-Level1", board.ToJson());
    EXPECT_EQ(run.store->jsonDictionary.size(), 1u);
    const Json saved = Json::parse(ReadFile(SaveFile()));
    ASSERT_EQ(saved.size(), 1u);
    // Found words keep the order in which they were found: FC from the sample, then AB.
    EXPECT_EQ(saved["Normal-Level1"]["foundWords"], (Json{"FC", "AB"}));
}

TEST_F(JsonManagerTest, DeleteRewritesTheFileEvenForAnAbsentKey) {
    StoreRun run(folder.path());
    // The key is absent and there is no file yet, but the delete still saves, which creates an
    // empty object.
    run.store->DeleteObjectFromJson("Normal-Level4");
    EXPECT_EQ(ReadFile(SaveFile()), "{}");
    run.store->AddObjectToJson("Normal-Level4", SampleBoard().ToJson());
    run.store->AddObjectToJson("Normal-Level5", SampleBoard().ToJson());
    const std::string both = ReadFile(SaveFile());
    // Spoils the file behind the store's back. Getting both boards back shows that the delete
    // really wrote, and that it wrote from memory without reading the file again.
    WriteFile(SaveFile(), "stale");
    run.store->DeleteObjectFromJson("Normal-Level9");
    EXPECT_EQ(ReadFile(SaveFile()), both);
    run.store->DeleteObjectFromJson("Normal-Level4");
    run.store->DeleteObjectFromJson("Normal-Level5");
    EXPECT_EQ(ReadFile(SaveFile()), "{}");
    EXPECT_EQ(run.store->GetLevelJson("Normal-Level5"), "");
}

// A save reuses the text of entries that did not change; whatever the mix of
// loads, replacements and deletions, the file is the whole dictionary's text.
TEST_F(JsonManagerTest, EverySaveWritesTheWholeDictionaryAsItStands) {
    WordGame::Board board = SampleBoard();
    {
        StoreRun run(folder.path());
        run.store->AddObjectToJson("Normal-Level1", board.ToJson());
        run.store->AddObjectToJson("Normal-Level2", board.ToJson());
        // A key with a quote in it has to be escaped, also when its text is reused by a later
        // save.
        run.store->AddObjectToJson("Quote\"Key", board.ToJson());
    }
    StoreRun run(folder.path());
    // Compares the file with a fresh conversion of the whole dictionary, so a piece of old text
    // reused by mistake shows up as a difference.
    const auto expectWhole = [&run, this](const char* after) {
        EXPECT_EQ(ReadFile(SaveFile()),
                  JsonManager::ConvertToJsonString(run.store->jsonDictionary, false))
            << after;
    };
    board.foundedWords.Add(u"AB");
    run.store->AddObjectToJson("Normal-Level2", board.ToJson());
    expectWhole("a loaded entry replaced");
    EXPECT_EQ(Json::parse(ReadFile(SaveFile()))["Normal-Level2"]["foundWords"], (Json{"FC", "AB"}));
    board.hintList[0] = 2;
    // Replaces an entry that this run has already replaced once, so text kept from the first
    // replacement must be dropped too.
    run.store->AddObjectToJson("Normal-Level2", board.ToJson());
    expectWhole("the same entry replaced again");
    EXPECT_EQ(Json::parse(ReadFile(SaveFile()))["Normal-Level2"]["hints"], (Json{2, 0}));
    // Deleting and adding again moves the entry from first to last place, and the file has to
    // follow the new order.
    run.store->DeleteObjectFromJson("Normal-Level1");
    run.store->AddObjectToJson("Normal-Level1", SampleBoard().ToJson());
    expectWhole("an entry deleted and added again, now last");
    EXPECT_EQ(run.store->GetLevelJson("Normal-Level1"), kBoardText);
}

TEST_F(JsonManagerTest, NextRunLoadsTheEntriesInFileOrder) {
    {
        StoreRun run(folder.path());
        // Level9 goes in before Level2, so a dictionary that sorted its keys would fail the check
        // on the first one.
        run.store->AddObjectToJson("Normal-Level9", SampleBoard().ToJson());
        run.store->AddObjectToJson("Normal-Level2", SampleBoard().ToJson());
    }
    StoreRun again(folder.path());
    ASSERT_EQ(again.store->jsonDictionary.size(), 2u);
    EXPECT_EQ(again.store->jsonDictionary.begin().key(), "Normal-Level9");
    EXPECT_EQ(again.store->GetLevelJson("Normal-Level2"), kBoardText);
}

TEST_F(JsonManagerTest, CrashBetweenWriteAndRenameLeavesTheOldFile) {
    {
        StoreRun run(folder.path());
        run.store->AddObjectToJson("Normal-Level3", SampleBoard().ToJson());
    }
    const std::string before = ReadFile(SaveFile());
    // The new text reaches its temporary file, then the process dies before the rename.
    AtomicFile::WriteTemporary(SaveFile(), "{\"Normal-Level3\":{\"rows\":");
    // Writing the temporary file leaves the save file alone; the rename is the step that replaces
    // it.
    EXPECT_EQ(ReadFile(SaveFile()), before);
    StoreRun again(folder.path());
    EXPECT_EQ(again.store->GetLevelJson("Normal-Level3"), kBoardText);
    // The next save has to get past the leftover temporary file, and must not leave it behind.
    again.store->DeleteObjectFromJson("Normal-Level3");
    EXPECT_EQ(ReadFile(SaveFile()), "{}");
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(SaveFile())));
}

// A link planted at the temporary file's name, or left behind as a stale file by a kill, is
// replaced; what it points to is never written.
TEST_F(JsonManagerTest, ASaveNeverWritesThroughALinkAtTheTemporaryName) {
    enginetest::TempDir elsewhere;
    const fs::path victim = elsewhere.path() / "victim.txt";
    WriteFile(victim, "keep me");
    // Does not exist: writing through a link to it would create it, which the check for its
    // absence would catch.
    const fs::path dangling = elsewhere.path() / "not-there";
    for (const fs::path& target : {victim, dangling}) {
        SCOPED_TRACE(target.string());
        // Throws if the name is still taken, so the second pass relies on the first save having
        // cleared it. That pass also loads the file saved by the first and stores the same key
        // again, hence the same expected text.
        fs::create_symlink(target, AtomicFile::TemporaryPath(SaveFile()));
        StoreRun run(folder.path());
        run.store->AddObjectToJson("Normal-Level1", SampleBoard().ToJson());
        EXPECT_EQ(ReadFile(victim), "keep me");
        EXPECT_FALSE(fs::exists(dangling));
        // If the link itself were renamed into place, the save file would be a link to the target.
        EXPECT_FALSE(fs::is_symlink(SaveFile()));
        EXPECT_EQ(ReadFile(SaveFile()), std::string("{\"Normal-Level1\":") + kBoardText + "}");
        // symlink_status looks at the link and not at its target. A plain exists would report a
        // dangling link as absent even if it were still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(AtomicFile::TemporaryPath(SaveFile()))));
    }
}

// A save that cannot reach the disk (here the temporary file's name is taken by a folder)
// does not stop play: it is logged once, the boards stay in memory, the file keeps its last
// good content, and the first save after the disk recovers writes every board.
TEST_F(JsonManagerTest, AFailedSaveKeepsTheBoardsForTheNextSaveAndIsLoggedOnce) {
    const fs::path blocker = AtomicFile::TemporaryPath(SaveFile());
    StoreRun run(folder.path());
    run.store->AddObjectToJson("Normal-Level1", SampleBoard().ToJson());
    const std::string good = ReadFile(SaveFile());
    // Captures from here on, after the successful save, so the lines counted below belong to the
    // failures.
    engine::LogCapture log;
    // A folder under the temporary file's name makes the following saves fail until it is removed.
    fs::create_directory(blocker);
    EXPECT_NO_THROW(run.store->AddObjectToJson("Normal-Level2", SampleBoard().ToJson()));
    EXPECT_NO_THROW(run.store->DeleteObjectFromJson("Normal-Level1"));
    EXPECT_NO_THROW(run.store->AddObjectToJson("Normal-Level3", SampleBoard().ToJson()));
    EXPECT_EQ(ReadFile(SaveFile()), good);
    EXPECT_EQ(run.store->GetLevelJson("Normal-Level2"), kBoardText);
    // The delete took effect in memory although its save failed.
    EXPECT_EQ(run.store->GetLevelJson("Normal-Level1"), "");
    std::vector<std::string> failures;
    for (const auto& line : log.lines()) {
        if (line.text.find("could not be written") != std::string::npos) {
            failures.push_back(line.text);
        }
    }
    // Three saves failed in a row, but only the first was reported.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("storage.json"), std::string::npos) << failures[0];
    // The system's own reason has to be in the message, not just the fact that the save failed.
    EXPECT_NE(failures[0].find("Is a directory"), std::string::npos) << failures[0];
    EXPECT_EQ(failures[0].find("\"rows\""), std::string::npos) << "no board text in the log";

    fs::remove(blocker);
    run.store->AddObjectToJson("Normal-Level4", SampleBoard().ToJson());
    const std::string board = kBoardText;
    // One successful save catches up on all that was missed: Level1, deleted meanwhile, is gone,
    // and Level2 and Level3 are there beside the new Level4.
    EXPECT_EQ(ReadFile(SaveFile()), "{\"Normal-Level2\":" + board + ",\"Normal-Level3\":" + board +
                                        ",\"Normal-Level4\":" + board + "}");
    EXPECT_TRUE(log.Contains("is written again"));
}

// A store whose last save failed writes once more as it goes: a disk that recovered meanwhile
// gets the boards even when nothing changed after it did.
TEST_F(JsonManagerTest, AStoreWhoseLastSaveFailedWritesAgainAsItGoes) {
    const fs::path blocker = AtomicFile::TemporaryPath(SaveFile());
    {
        StoreRun run(folder.path());
        fs::create_directory(blocker);
        run.store->AddObjectToJson("Normal-Level1", SampleBoard().ToJson());
        EXPECT_FALSE(fs::exists(SaveFile()));
        // The way is clear again before the run ends, so the write made as the store is destroyed
        // can succeed.
        fs::remove(blocker);
    }
    EXPECT_EQ(ReadFile(SaveFile()), std::string("{\"Normal-Level1\":") + kBoardText + "}");
}

// The files beside the save file whose names start with "storage.json.corrupt-".
std::vector<fs::path> CorruptFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("storage.json.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order; sorting gives the callers a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

class JsonManagerCorruptTest : public ::testing::TestWithParam<std::string> {
  protected:
    enginetest::TempDir folder;
};

TEST_P(JsonManagerCorruptTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const fs::path save = folder.path() / "storage.json";
    WriteFile(save, GetParam());
    engine::LogCapture log;
    StoreRun run(folder.path());
    EXPECT_TRUE(run.store->jsonDictionary.empty());
    const auto aside = CorruptFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    // The pattern must match the whole name: eight digits, a dash and six digits, with nothing
    // after them.
    EXPECT_THAT(aside[0].filename().string(),
                ::testing::MatchesRegex("storage\\.json\\.corrupt-[0-9]{8}-[0-9]{6}"));
    // The content is kept byte for byte, so that it can still be looked into or recovered.
    EXPECT_EQ(ReadFile(aside[0]), GetParam());
    // Moved and not copied, which leaves the name free for the next save.
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(log.Contains("moved to " + aside[0].filename().string()));
    run.store->AddObjectToJson("Normal-Level1", SampleBoard().ToJson());
    EXPECT_EQ(ReadFile(aside[0]), GetParam());
}

// Each text is unusable in its own way: JSON cut short, a valid array where an object is needed,
// an empty file, and a string that is not valid UTF-8, since the byte after C3 does not continue
// the character. The last one nests 100000 arrays.
INSTANTIATE_TEST_SUITE_P(Cases, JsonManagerCorruptTest,
                         ::testing::Values(std::string("{\"Normal-Level1\":{\"rows\":"),
                                           std::string("[1,2]"), std::string(""),
                                           std::string("{\"bad\":\"\xC3\x28\"}"),
                                           // A valid object whose value nests so deep that
                                           // writing it back would end the stack.
                                           "{\"Normal-Level1\":" + std::string(100000, '[') +
                                               std::string(100000, ']') + "}"));

// Two starts this close together usually fall into the same second and so ask for the same name.
// The second file must then get another one and not overwrite the first.
TEST_F(JsonManagerTest, SecondCorruptFileInTheSameSecondKeepsTheFirst) {
    WriteFile(SaveFile(), "first");
    { StoreRun run(folder.path()); }
    WriteFile(SaveFile(), "second");
    { StoreRun run(folder.path()); }
    const auto aside = CorruptFiles(folder.path());
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set, because the test does not settle which name holds which text.
    std::set<std::string> texts = {ReadFile(aside[0]), ReadFile(aside[1])};
    EXPECT_EQ(texts, (std::set<std::string>{"first", "second"}));
}

struct WriterCase {
    const char* name;
    Json value;
    // Puts a backslash before the quotes around keys and strings, so {"k":"v"} is written as
    // {\"k\":\"v\"}.
    bool addQuoteEscapes;
    std::string expected;
};

class ConvertToJsonStringTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(ConvertToJsonStringTest, WritesCompactText) {
    EXPECT_EQ(JsonManager::ConvertToJsonString(GetParam().value, GetParam().addQuoteEscapes),
              GetParam().expected);
}

// The control characters are given with an explicit length of 3, because a C string would end at
// its zero byte. A braced list of pairs that begin with a string becomes an object in this
// library, so real arrays are built with Json::array.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertToJsonStringTest,
    ::testing::Values(
        WriterCase{"PlainString", "WORD-12 a/b", false, "\"WORD-12 a/b\""},
        WriterCase{"Utf8Unchanged", "caf\xC3\xA9 \xE2\x80\x94", false,
                   "\"caf\xC3\xA9 \xE2\x80\x94\""},
        WriterCase{"QuoteAndBackslash", "say \"hi\" \\ bye", false, "\"say \\\"hi\\\" \\\\ bye\""},
        WriterCase{"TwoCharacterEscapes", "\b\f\n\r\t", false, "\"\\b\\f\\n\\r\\t\""},
        WriterCase{"OtherControlsInUpperHex", std::string("\x01\x1F\x00", 3), false,
                   "\"\\u0001\\u001F\\u0000\""},
        WriterCase{"Delete127Unchanged", "\x7F", false, "\"\x7F\""},
        WriterCase{"KeysEscapedToo", Json{{"a\"b", 1}}, false, "{\"a\\\"b\":1}"},
        WriterCase{"QuoteEscapesAroundKeysAndStrings", Json{{"k", "v"}, {"n", Json::array({"x"})}},
                   true, "{\\\"k\\\":\\\"v\\\",\\\"n\\\":[\\\"x\\\"]}"},
        WriterCase{"NumbersAndBooleans", Json::array({-12, 0, 7, true, false, nullptr}), false,
                   "[-12,0,7,true,false,null]"},
        WriterCase{"EmptyContainers", Json{{"o", Json::object()}, {"a", Json::array()}}, false,
                   "{\"o\":{},\"a\":[]}"},
        WriterCase{"KeyOrderKept", Json{{"z", 1}, {"a", 2}, {"m", 3}}, false,
                   "{\"z\":1,\"a\":2,\"m\":3}"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConvertToJsonStringPropertyTest, TextWithoutSpecialCharactersMatchesTheUnescapedForm) {
    // Any string free of quotes, backslashes and control characters comes out exactly
    // as the writer without escapes produced it: the quote, the bytes, the quote.
    std::string text;
    // The bytes from 0x80 up, in this order, are not valid UTF-8. The writer has to pass them
    // through unchecked, where the library's own dump would throw by default.
    for (int c = 0x20; c < 0x100; ++c) {
        if (c != '"' && c != '\\') {
            text += static_cast<char>(c);
        }
    }
    EXPECT_EQ(JsonManager::ConvertToJsonString(Json::array({text, "ABC"}), false),
              "[\"" + text + "\",\"ABC\"]");
}

TEST(ConvertToJsonStringPropertyTest, EscapedOutputParsesBackToTheSameText) {
    std::string text;
    // Covers all the escapes at once, with the zero byte, the quote and the backslash among them.
    // It stops before 0x80, since the parser accepts only valid UTF-8.
    for (int c = 0; c < 0x80; ++c) {
        text += static_cast<char>(c);
    }
    const std::string written = JsonManager::ConvertToJsonString(Json{{"word", text}}, false);
    EXPECT_EQ(Json::parse(written)["word"], text);
}

}  // namespace
