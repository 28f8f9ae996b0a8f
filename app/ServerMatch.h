#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class LeagueSceneProtocol;

namespace Match {
class HeadlessMatch;
}

// `baseball --server`: a league match against another player through a game server. It logs in
// to the lobby as the data folder's guest (a new account the first time), asks for a league
// match and starts the match the server hands over, the computer deciding this client's side.
// The match runs paced to the wall clock, at kSpeed times real time: two clients that play each
// other must keep close in match time, as two devices playing in real time do.
class ServerMatch {
  public:
    // The match clock's speed against the wall clock.
    static constexpr double kSpeed = 10.0;
    // The least frames a wait covers: a twentieth of a second of wall time. A wake-up costs far
    // more than the frames it steps, and the other client sees this one up to that much late.
    static constexpr int kBurst = 25;
    // The file of the data folder that keeps the guest's id.
    static constexpr const char* kGuestFile = "server-guest.txt";

    // `address` is "HOST:PORT" of the lobby; `authority` the certificate file its TLS chains to.
    ServerMatch(std::string address, std::filesystem::path authority);
    ~ServerMatch();
    ServerMatch(const ServerMatch&) = delete;
    ServerMatch& operator=(const ServerMatch&) = delete;

    // The host and port of "HOST:PORT"; none when it is not one.
    static std::optional<std::pair<std::string, std::uint16_t>> SplitAddress(const std::string& address);
    // Logs in, finds a match and starts it in `match`, seeded with `seed`; false with error() set.
    bool Start(Match::HeadlessMatch& match, std::uint32_t seed);
    // Holds the match clock until the whole of the match's next step is due on the wall clock (a
    // long frame where the match only waits, else kBurst frames), or until the server sends
    // something; false once the connection to the server is lost (error() says so).
    bool Pace(const Match::HeadlessMatch& match);
    // The frame the next step may take the match clock to, after Pace: as far as the wall clock
    // has come; what came from the server waits, unread, until the match clock is there.
    int reach() const { return reach_; }
    // The frames of the match's own play: the match clock keeps to the wall clock, so a slow
    // opponent (a device in the background, a bad network) costs this client frames of waiting; a
    // wait for the server that has ended does not count. The wait under way does, so that a match
    // stuck waiting for what never comes still runs into the frame limit.
    int playFrames(const Match::HeadlessMatch& match) const;
    // The match server's id of the match started, which both of its players know it by.
    int matchUID() const { return matchUID_; }
    const std::string& error() const { return error_; }

  private:
    // The network's answers: a lost or failed connection ends the run.
    class Answers;

    bool Fail(std::string why);
    // Why the lobby's connect failed, the certificate named when it was the cause.
    std::string ConnectFault(const std::string& error) const;
    // Steps the host until `done` or `seconds` of wall time have passed; false at the limit.
    template <typename Done>
    bool StepUntil(Done done, double seconds);
    // The guest id of the data folder, made and kept the first time; empty (error set) when it
    // cannot be kept.
    std::string GuestID();
    // Counts the step just taken to the wait for the server it began in, if any.
    void NoteWait(const Match::HeadlessMatch& match);
    // The frame the match clock may not pass: where the frame limit falls should the wait under
    // way not end.
    int lastFrame() const;

    std::string address;
    std::filesystem::path authority;
    std::string error_;
    std::shared_ptr<Answers> answers;
    std::shared_ptr<LeagueSceneProtocol> league;
    double startedAt = 0;
    int reach_ = 0;
    int matchUID_ = 0;
    // The match clock at the last step, whether the match then waited for the server, the frames
    // of the wait under way and of the waits that have ended.
    int noted = 0;
    bool waiting = false;
    int waitFrames = 0;
    int waitedFrames = 0;
};
