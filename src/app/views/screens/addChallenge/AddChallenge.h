#pragma once

// The challenge creation form. So far only what the participant selectors read of
// it: the separate-users choice that the form carries across the wizard's steps,
// which presets their toggle at each show.
class AddChallenge {
public:
    // False until the form sets it after a selector's OK.
    static bool doDissociateUsers() { return doDissociateUsers_; }
    static void setDoDissociateUsers(bool on) { doDissociateUsers_ = on; }

private:
    static inline bool doDissociateUsers_ = false;
};
