/*
 * Holds one name per thread, so setting it on one thread leaves the others as they were.
 */
#include "engine/CultureInfo.h"

namespace engine {
namespace {

thread_local std::string currentUICulture;

}  // namespace

const std::string& CultureInfo::CurrentUICulture() { return currentUICulture; }

void CultureInfo::SetCurrentUICulture(std::string name) { currentUICulture = std::move(name); }

}  // namespace engine
