#pragma once
// One leagues participant as configured: its identity, the file id of its
// avatar (which also keys its unique banter line), its picture and name, and
// whether it is a special opponent's participant.
#include <cstdint>
#include <string>

namespace TBX::Leagues {

struct TBXLeaguesParticipantDefinition {
    std::int32_t uniqueId = 0;
    std::int32_t uniqueFileId = 0;
    // The picture shown for this participant (a sprite name).
    std::string avatarPicture;
    std::string name;
    // Stands for the special-opponent participant class.
    bool isSpecialOpponentParticipant = false;

    const std::string& GetAvatarSprite() const { return avatarPicture; }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool Equals(const TBXLeaguesParticipantDefinition& other) const {
        return uniqueId == other.uniqueId &&
               isSpecialOpponentParticipant == other.isSpecialOpponentParticipant;
    }
};

}  // namespace TBX::Leagues
