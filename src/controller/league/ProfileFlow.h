#pragma once

#include "controller/shared/Flow.h"

namespace model {
class PlayerProfileRequest;
}

namespace controller {

/// A player's profile, opened from the data screen or from live scoring.
class ProfileFlow : public Flow {
public:
    /// An id that holds "#" is a placeholder.
    static bool hasProfile(std::string_view playerId);

    void construct(Context* context);

    void showProfileFromGrid(std::string_view playerId);
    void showProfileFromLiveScoring();

protected:
    void forgetLeague() override;

private:
    void requestProfile(std::string_view playerId, bool fromGrid);
    void profileLoaded();

    Ref<PlayerProfileRequest> _profileRequest;
    bool _fromGrid = false;

    /// The member's moves when the profile was asked for.
    int _askedAt = 0;
};

}  // namespace controller
