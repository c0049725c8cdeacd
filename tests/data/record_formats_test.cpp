/*
 * Checks the two forms in which the player's records are stored: the binary save format and the
 * JSON document for the cloud. Small helpers build binary streams piece by piece, so the reader
 * and the writer are compared with the format itself and not only with each other. The tests cover
 * round trips, the exact bytes written, streams laid out differently by another writer, and
 * damaged input, which must end in DamagedRecord.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/records/record_document.h"
#include "data/sample_records.h"
#include "data/storage/nrbf/nrbf.h"

using namespace std::string_literals;
using namespace testing;
using nlohmann::json;

namespace {

// Streams put together by hand from the published layouts, with none of the game's own code.

std::string Int(std::int32_t number) {
    // Takes the number's bytes as they lie in memory. The format is little-endian, so this is
    // right only on a little-endian machine.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}
std::string Text(const std::string& text) {
    // Writes the length as a single byte. The format keeps 7 bits of it in each byte, so this
    // holds for texts of up to 127 bytes.
    return static_cast<char>(text.size()) + text;
}
std::string Ref(int id) {
    return "\x09" + Int(id);
}
std::string String(int id, const std::string& text) {
    return "\x06" + Int(id) + Text(text);
}
std::string NullRun(int count) {
    return "\x0E" + Int(count);
}
std::string ObjectArray(int id, int length) {
    return "\x10" + Int(id) + Int(length);
}
std::string Repeat(const std::string& bytes, int times) {
    std::string all;
    while (times-- > 0) all += bytes;
    return all;
}
/// `types` holds a type for each member, then their additional information.
std::string Class(int id, const std::string& name, const std::vector<std::string>& members, const std::string& types) {
    std::string bytes = "\x05" + Int(id) + Text(name) + Int(static_cast<int>(members.size()));
    for (const std::string& member : members) bytes += Text(member);
    // The closing 2 is the id of the library that Stream declares, so a class built here is valid
    // only inside such a stream.
    return bytes + types + Int(2);
}
std::string List(int id, const std::string& items, int size) {
    // The types contain a zero byte. Without the s suffix the string would end there and lose the
    // rest.
    return Class(id, "System.Collections.Generic.List`1[[T]]", {"_items", "_size"}, "\2\0\x08"s) + items + Int(size);
}
std::string Stream(const std::string& records) {
    // The header names object 1 as the root, so the main record passed in has to carry id 1. Id 2
    // is taken by the library, which leaves ids from 3 on for the contents.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) +
           Text("Heldra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") + records + "\x0B";
}
std::string GameWith(const std::string& member, const std::string& value) {
    // Declares the member as a plain object whatever its real type is, so value can be any record.
    return Stream(Class(1, "HeldraPlayerGameData", {member}, "\2") + value);
}

template <class Record>
void ExpectRoundTrips(const Record& record) {
    // Equality alone would miss an error that the writer and the reader share; the tests of exact
    // bytes are there for that.
    EXPECT_EQ(nrbf::Deserialize<Record>(nrbf::Serialize(record)), record);
    EXPECT_EQ(json::parse(json(record).dump()).template get<Record>(), record);
}

TEST(RecordFormats, KeepEveryFieldAndWhatIsAbsent) {
    ExpectRoundTrips(SampleRecord<HeldraPlayerData>());
    ExpectRoundTrips(SampleRecord<HeldraPlayerGameData>());
    ExpectRoundTrips(HeldraPlayerData());
    // An empty list must stay apart from an absent one, which the default record in the line
    // before covers.
    ExpectRoundTrips(HeldraPlayerGameData{.TaskDatas = std::vector<HeldraPlayerTaskData>()});
}

TEST(SaveFormat, WritesThePublishedRecords) {
    const std::string bytes = nrbf::Serialize(
        HeldraPlayerGameData{.UserId = "u", .MapDatas = {{.MapId = 1, .LevelDatas = {{7, 2, true}, {8, 0, true}}}}});
    const std::string header = Stream("");

    // The header's last byte is the end mark, which has to go before records can follow.
    EXPECT_THAT(bytes, StartsWith(header.substr(0, header.size() - 1) + "\x05" + Int(1) + Text("HeldraPlayerGameData") +
                                  Int(9) + Text("UserId") + Text("MapDatas")));
    // The record has 9 members and only UserId and MapDatas are set, so seven single nulls follow.
    // The list itself comes after its owner, which holds just a reference to it.
    EXPECT_THAT(bytes, HasSubstr(String(3, "u") + Ref(4) + Repeat("\x0A", 7) + "\x04" + Int(4)));
    EXPECT_THAT(bytes, HasSubstr("\x07" + Int(9) + "\0"s + Int(1) + Int(2) + "\x04" + Text("HeldraPlayerLevelData") +
                                 Int(2) + Ref(11) + Ref(12)));
    // The first level describes its class in full. The second, object 12, only points back to
    // object 11 for the description and then gives its values.
    EXPECT_THAT(bytes,
                EndsWith(Class(11, "HeldraPlayerLevelData", {"LevelId", "StarNum", "IsOpen"}, "\0\0\0\x08\x08\1"s) +
                         Int(7) + Int(2) + "\1" + "\1" + Int(12) + Int(11) + Int(8) + Int(0) + "\1" + "\x0B"));
}

TEST(SaveFormat, MatchesMembersByNameInAnotherWritersFile) {
    // Pet is no member of the record and refers to itself, so the reader must skip it without
    // following the reference. Its Weight is a double, written as two zero ints.
    const std::string unknownCycle = Class(5, "Pet", {"Self", "Weight"}, "\2\0\6"s) + Ref(5) + Int(0) + Int(0);
    // The array has room for four numbers, but its list gives a size of 2, so only 3 and 9 count.
    const std::string intsWithSpareRoom = "\x0F" + Int(7) + Int(4) + "\x08" + Int(3) + Int(9) + Int(0) + Int(0);
    // UserId refers to the text already read for PlayerName. Object 7 comes after the root that
    // refers to it, so references can be resolved only when the whole stream is read. One null run
    // covers both Hat and UpdateTime.
    const auto player = nrbf::Deserialize<HeldraPlayerData>(Stream(
        Class(1, "HeldraPlayerData",
              {"PlayerGold", "Pet", "PlayerName", "UserId", "GuideCompelete", "Hat", "UpdateTime"},
              "\0\2\1\1\2\2\1\x08"s) +
        Int(250) + unknownCycle + String(3, "Ann") + Ref(3) + List(6, Ref(7), 2) + NullRun(2) + intsWithSpareRoom));

    EXPECT_EQ(player,
              (HeldraPlayerData{.UserId = "Ann", .PlayerName = "Ann", .PlayerGold = 250, .GuideCompelete{3, 9}}));
}

TEST(SaveFormat, AHugeRunOfSpareRoomCostsNothing) {
    // The stream claims over two billion slots in a few bytes. Memory must follow the list's size,
    // here 0, and not the array's length.
    const auto game = nrbf::Deserialize<HeldraPlayerGameData>(
        GameWith("TaskDatas", List(3, ObjectArray(4, INT32_MAX) + NullRun(INT32_MAX), 0)));
    EXPECT_THAT(game.TaskDatas, Optional(IsEmpty()));
}

TEST(SaveFormat, HostileStreamsCountAsDamaged) {
    std::string nested;
    // Each array holds the next one, nearly 100000 deep, which would exhaust the stack of a reader
    // that calls itself for each level.
    for (int id = 10; id < 100000; ++id) nested += ObjectArray(id, 1);
    const int many = 3000;
    const std::string manyLevels =
        List(6, ObjectArray(7, many) + Class(8, "HeldraPlayerLevelData", {}, "") + Repeat(Ref(8), many - 1), many);
    // 3000 references to one map, which holds 3000 references to one level, would unfold into nine
    // million levels from a stream of some 30 kilobytes.
    const std::string oneMapManyTimes = ObjectArray(4, many) + Class(5, "HeldraPlayerMapData", {"LevelDatas"}, "\2") +
                                        manyLevels + Repeat(Ref(5), many - 1);

    const std::pair<const char*, std::string> cases[] = {
        {"the other record", nrbf::Serialize(HeldraPlayerData())},
        {"an unknown class", GameWith("KingPKData", Class(3, "Stranger", {}, ""))},
        {"a cycle", GameWith("MapDatas", List(3, ObjectArray(4, 1) + Ref(1), 1))},
        {"a dangling reference", GameWith("UserId", Ref(99))},
        {"a number for a text", GameWith("UserId", "\x08\x08" + Int(5))},
        {"a float for an int", GameWith("KingPKData", Class(3, "HeldraPlayerKingData", {"DayId"}, "\0\x0B"s) + Int(0))},
        {"an id used twice", GameWith("UserId", String(1, "u"))},
        {"a null element", GameWith("MapDatas", List(3, ObjectArray(4, 1) + "\x0A", 1))},
        {"a size beyond the array", GameWith("MapDatas", List(3, ObjectArray(4, 0), INT32_MAX))},
        {"a negative size", GameWith("MapDatas", List(3, ObjectArray(4, 0), -1))},
        {"a huge array", GameWith("Other", "\x0F" + Int(3) + Int(INT32_MAX) + "\x08")},
        {"a huge text", GameWith("UserId", "\x06" + Int(3) + "\xFF\xFF\xFF\xFF\x07")},
        {"a huge class", Stream("\x05" + Int(1) + Text("C") + Int(INT32_MAX))},
        {"deep nesting", GameWith("Other", nested + "\x0A")},
        {"shared objects that multiply", GameWith("MapDatas", List(3, oneMapManyTimes, many))},
    };
    for (const auto& [fault, bytes] : cases) {
        // The type matters: running out of memory or any other exception fails the test as well.
        EXPECT_THROW(nrbf::Deserialize<HeldraPlayerGameData>(bytes), DamagedRecord) << fault;
    }
}

TEST(SaveFormat, AFileCutAnywhereCountsAsDamaged) {
    const std::string bytes = nrbf::Serialize(SampleRecord<HeldraPlayerData>());
    // Covers every length from the empty file to one byte short, where only the end mark is
    // missing. The sample fills every field, so the cuts fall inside each kind of value.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_THROW(nrbf::Deserialize<HeldraPlayerData>(bytes.substr(0, length)), DamagedRecord) << length;
    }
}

TEST(CloudDocument, SkipsUnknownAndNullFieldsAndRefusesWrongTypes) {
    const auto read = [](const char* text) { return json::parse(text).get<HeldraPlayerGameData>(); };
    // The null leaves TaskDatas absent, not empty, and fields that are not named keep their
    // defaults.
    EXPECT_EQ(read(R"({"Pet": [[1]], "TaskDatas": null, "PiggyBankData": {"SaveGold": 12}})"),
              (HeldraPlayerGameData{.PiggyBankData = HeldraPiggyBankData{.SaveGold = 12}}));

    // 2147483648 is one more than a 32-bit int can hold. Numbers must not be cut to fit, and 1
    // does not pass for true.
    for (const char* text : {"[]", R"({"UserId": 1})", R"({"MapDatas": {}})", R"({"MapDatas": [null]})",
                             R"({"MapDatas": [{"MapId": 2147483648}]})", R"({"MapDatas": [{"MapId": 1.5}]})",
                             R"({"PiggyBankData": {"SaveGold": 1e300}})", R"({"DailyTaskData": {"IsGet": 1}})"}) {
        EXPECT_THROW(read(text), DamagedRecord) << text;
    }
}

}  // namespace
