/*
 * Supplies the smallest game that can pass through the room messages. The codec is the way in: it
 * writes an input as a bare number and rules as an object with one flag, and hands out empty round
 * states and scores whose Read then fills them. Score and round state call their base class first
 * and add one field of their own to the same JSON body, so shared and game fields travel side by
 * side. An input or rules value that cannot be decoded comes back as null.
 */
#pragma once
// A small game for the room-message tests: inputs that are one number,
// rules that are valid or not, a score with a total and a round state that
// lists its moves.
#include <memory>
#include <string>
#include <vector>

#include "game/model/turn/TBXModelInputList.h"
#include "online/protocol/TBXIOnlineNetworkGameCodec.h"
#include "online/protocol/TBXOnlineNetworkComponents.h"

namespace OnlineProtocolTest {

using namespace TBX::Online::Network;

struct TestInput : TBX::Model::TBXIModelInput {
    int value = 0;
    explicit TestInput(int v = 0) : value(v) {}
    std::string GetReadableInputCode() const override { return "N" + std::to_string(value); }
    std::string ToString() const override { return "input " + std::to_string(value); }
    // An input of another class makes the pointer cast null and so counts as different; nothing is
    // thrown.
    bool EqualsValue(const TBX::Model::TBXIModelInput& other) const override {
        const auto* o = dynamic_cast<const TestInput*>(&other);
        return o && o->value == value;
    }
    // Data of another class leaves the value as it was.
    void PopulateWithData(const TBX::Model::TBXIModelInput& data) override {
        if (const auto* o = dynamic_cast<const TestInput*>(&data)) value = o->value;
    }
};

struct TestRules : TBX::Model::TBXIModelRules {
    bool valid = true;
    bool IsValid() const override { return valid; }
    std::unique_ptr<TBX::Model::TBXIModelRules> Copy() const override {
        return std::make_unique<TestRules>(*this);
    }
};

struct TestScore : TBXOnlineNetworkComponentGameScore {
    int total = 0;
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override {
        TBXOnlineNetworkComponentGameScore::Write(body, context);
        body["total"] = total;
    }
    void Read(TBXOnlineNetworkFieldReader& reader,
              const TBXOnlineNetworkContext& context) override {
        TBXOnlineNetworkComponentGameScore::Read(reader, context);
        total = reader.Int("total");
    }
};

struct TestRoundState : TBXOnlineNetworkComponentRoundState {
    std::vector<int> moves;
    std::unique_ptr<TBX::Model::TBXIModelInputList> GetMoveInputs() const override {
        auto list = std::make_unique<TBX::Model::TBXModelInputList<TestInput>>();
        // Builds new input objects on every call, so a caller may change the list without touching
        // moves.
        for (int m : moves) list->push_back(std::make_shared<TestInput>(m));
        return list;
    }
    void Write(TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const override {
        TBXOnlineNetworkComponentRoundState::Write(body, context);
        body["moves"] = moves;
    }
    void Read(TBXOnlineNetworkFieldReader& reader,
              const TBXOnlineNetworkContext& context) override {
        TBXOnlineNetworkComponentRoundState::Read(reader, context);
        const auto read = reader.IntArray("moves");
        moves.assign(read.begin(), read.end());
    }
};

struct TestCodec : TBXIOnlineNetworkGameCodec {
    TBXOnlineJson EncodeInput(const TBX::Model::TBXIModelInput& input) const override {
        // The cast is to a reference, so an input of another class throws std::bad_cast here.
        return dynamic_cast<const TestInput&>(input).value;
    }
    std::shared_ptr<TBX::Model::TBXIModelInput> DecodeInput(
        const TBXOnlineJson& value) const override {
        std::int32_t v = 0;
        // A value that ToInt refuses becomes null, not an input of 0.
        if (!TBXOnlineNetworkFieldReader::ToInt(value, v)) return nullptr;
        return std::make_shared<TestInput>(v);
    }
    TBXOnlineJson EncodeRules(const TBX::Model::TBXIModelRules& rules) const override {
        return TBXOnlineJson{{"valid", rules.IsValid()}};
    }
    std::shared_ptr<TBX::Model::TBXIModelRules> DecodeRules(
        const TBXOnlineJson& value) const override {
        if (!value.is_object() || !value.contains("valid")) return nullptr;
        auto rules = std::make_shared<TestRules>();
        // A flag that is present but not a boolean gives rules that exist and are invalid:
        // {"valid": 1} decodes to valid == false, while an object without the flag gives null. The
        // type test comes first because get<bool> throws on other types.
        rules->valid = value["valid"].is_boolean() && value["valid"].get<bool>();
        return rules;
    }
    std::unique_ptr<TBXOnlineNetworkComponentRoundState> MakeRoundState() const override {
        return std::make_unique<TestRoundState>();
    }
    std::unique_ptr<TBXOnlineNetworkComponentGameScore> MakeGameScore() const override {
        return std::make_unique<TestScore>();
    }
};

}  // namespace OnlineProtocolTest
