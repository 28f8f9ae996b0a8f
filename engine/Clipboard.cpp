/*
 * Shares one mutex-guarded board across the process, sending reads and writes to the host's
 * functions where set and to the kept text otherwise. Host functions run with the lock held, so
 * they must not call Clipboard themselves.
 */
#include "engine/Clipboard.h"

#include <mutex>

namespace engine {
namespace {

struct Board {
    std::mutex mutex;
    Clipboard::Host host;
    std::string text;
};

Board& TheBoard() {
    static Board board;
    return board;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    Board& board = TheBoard();
    std::lock_guard lock(board.mutex);
    if (board.host.set)
        board.host.set(text);
    else
        board.text = text;
}

std::string Clipboard::text() {
    Board& board = TheBoard();
    std::lock_guard lock(board.mutex);
    return board.host.get ? board.host.get() : board.text;
}

void Clipboard::SetHost(Host host) {
    Board& board = TheBoard();
    std::lock_guard lock(board.mutex);
    board.host = std::move(host);
}

}  // namespace engine
