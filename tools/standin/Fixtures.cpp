/*
 * Reads files from a fixtures folder fixed at build time and keeps each parsed JSON document until
 * the process ends.
 */
#include "standin/Fixtures.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace standin {

std::string fixtureText(const std::string& fileName)
{
    const std::string path = std::string(STANDIN_FIXTURES) + "/" + fileName;
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const Json& fixture(const std::string& name)
{
    static std::mutex mutex;
    static std::map<std::string, Json> parsed;

    const std::lock_guard lock(mutex);
    if (!parsed.contains(name))
        parsed.emplace(name, Json::parse(fixtureText(name + ".json")));
    // The reference outlives the lock safely for callers, since map entries do not move and none
    // is erased.
    return parsed.at(name);
}

}  // namespace standin
