#pragma once
// The server numbers the seats from its own point of view; the app puts its
// user at its own seat. A server seat k maps to the app seat
// ((k - s + a) mod n + n) mod n, with s the user's server seat, a the user's
// app seat and n the players, so every app seat lies within 0..n-1; when s
// (or a) is outside 0..n-1 the seats map unchanged.
namespace TBX::Online {

constexpr int ConvertServerPlayerIndexToAppPlayerIndex(int serverSeat, int userServerSeat,
                                                       int userAppSeat, int players) {
    if (players <= 0 || userServerSeat < 0 || userServerSeat >= players || userAppSeat < 0 ||
        userAppSeat >= players)
        return serverSeat;
    return ((serverSeat - userServerSeat + userAppSeat) % players + players) % players;
}

}  // namespace TBX::Online
