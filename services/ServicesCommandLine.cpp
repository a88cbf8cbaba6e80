/*
 * Turns the argument list into the options the services start with, or into a short reason for
 * refusing it. Parse maps each flag name to a small function that stores the value and tells
 * whether it is acceptable, then walks the arguments as pairs of flag and value. Combinations of
 * flags and the default of the real-name port are settled after that walk, so the flags may come
 * in any order. A flag given twice keeps its last value.
 */
#include "services/ServicesCommandLine.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace services {

namespace {

// The whole number of a flag's value when it lies in [low, high], or nullopt.
std::optional<long> Number(const std::string& text, long low, long high) {
    long value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The check of end refuses trailing text such as "80x", and a number too large for a long
    // comes back as an error, not as a clipped value.
    if (text.empty() || error != std::errc() || end != last || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The default ports are written out in this text, so a change of kDefaultPort or
// kDefaultRealNamePort has to be repeated here.
std::string ServicesCommandLine::Usage() {
    return "usage: zeph-services [flags]\n"
           "Runs the local services of the game: the game server, the version and table\n"
           "documents and the IP lookup on one port, the real-name service on another.\n"
           "  --address A          listen on address A (default 127.0.0.1, loopback only)\n"
           "  --port N             port of the game server, documents and IP lookup\n"
           "                       (default 18080; 0 picks free ports for both services)\n"
           "  --realname-port N    port of the real-name service (default 18081)\n"
           "  --settings FILE      build settings giving the keys (default: $ZEPH_SETTINGS,\n"
           "                       else assets/settings.json, as the game finds them)\n"
           "  --db FILE|URL        keep the game-server accounts, the ledger of the payments\n"
           "                       and the sessions in this SQLite file, or in the PostgreSQL\n"
           "                       database postgresql://... that several processes share\n"
           "  --realname-db FILE|URL  keep the real-name records there likewise\n"
           "                       (without these two, everything is kept in memory)\n"
           "  --tables DIR         publish the tables of DIR (<Name>.json, <Name>.txt); the\n"
           "                       cash-out tables among them are also what the server pays\n"
           "                       by (else it pays by the shipped assets/Config)\n"
           "  --public-url URL     the services' public base address (http://host:port/) the\n"
           "                       version document names the table document under (default:\n"
           "                       the game server's own address, loopback for 0.0.0.0)\n"
           "  --package-url URL    announce a new package to install from URL\n"
           "  --config-version N   version announced with --tables or --package-url\n"
           "  --audit 0|1          announce audit mode (default 0)\n"
           "  --check-ids 0|1      ask for the real-name check (default 1)\n"
           "  --country NAME       country the IP lookup answers (default China)\n"
           "  --help               print this help\n";
}

std::optional<ServicesCommandLine> ServicesCommandLine::Parse(
    const std::vector<std::string>& arguments, std::string& error) {
    ServicesCommandLine line;
    // Refers into line, so what the flags write through o is part of the result returned.
    ServicesOptions& o = line.options;
    // ServicesOptions itself starts at 0, which means a free port; the program wants a fixed one
    // unless told otherwise.
    o.port = kDefaultPort;
    bool realNamePortGiven = false;
    bool versionGiven = false;
    // The functions made here and below keep a reference to the field they fill, so they must not
    // outlive this call. A refused value may already have been stored, but Parse then returns
    // nullopt and the half-filled line is dropped.
    const auto port = [](std::uint16_t& into) {
        return [&into](const std::string& value) {
            const auto number = Number(value, 0, 65535);
            into = static_cast<std::uint16_t>(number.value_or(0));
            return number.has_value();
        };
    };
    // Generic because the fields filled are both strings and filesystem paths.
    const auto text = [](auto& into) {
        return [&into](const std::string& value) {
            into = value;
            return !value.empty();
        };
    };
    // A text that goes into answers: valid UTF-8.
    const auto answerText = [](std::string& into) {
        return [&into](const std::string& value) {
            into = value;
            return !value.empty() && engine::Utf8::Sanitize(value) == value;
        };
    };
    const auto flag = [](bool& into) {
        return [&into](const std::string& value) {
            into = value == "1";
            return value == "0" || value == "1";
        };
    };
    // Each flag with a value, and how it reads it (false: the value is out of range).
    const std::map<std::string, std::function<bool(const std::string&)>, std::less<>> flags = {
        {"--address", text(o.address)},
        {"--port", port(o.port)},
        {"--realname-port",
         [&](const std::string& v) {
             // Recorded apart from the value, since 0 is a valid choice: "--realname-port 0" asks
             // for a free port and must not be replaced by the default below.
             realNamePortGiven = true;
             return port(o.realNamePort)(v);
         }},
        {"--settings", text(line.settingsFile)},
        {"--db", text(o.accountsFile)},
        {"--realname-db", text(o.realNameFile)},
        {"--tables", text(o.tablesFolder)},
        {"--package-url", answerText(o.version.packageUrl)},
        {"--public-url",
         [&](const std::string& v) {
             // A base address: http(s), a host, no spaces; it ends in "/" as the others do.
             o.publicUrl = v.ends_with('/') ? v : v + "/";
             const bool web = v.starts_with("http://") || v.starts_with("https://");
             const std::size_t host = v.find("//") + 2;
             return web && v.size() > host && engine::Utf8::Sanitize(v) == v &&
                    std::ranges::none_of(v, [](char c) {
                        // The cast keeps the bytes of non-ASCII characters from comparing as
                        // negative where char is signed. A "?" or "#" would start a query or
                        // fragment, and a path appended after it would no longer be a path.
                        return static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#';
                    });
         }},
        {"--config-version",
         [&](const std::string& v) {
             // The upper bound is the largest std::int32_t, so the cast below loses nothing.
             const auto number = Number(v, 1, 2147483647);
             o.version.configVersion = static_cast<std::int32_t>(number.value_or(0));
             versionGiven = true;
             return number.has_value();
         }},
        {"--audit", flag(o.version.audit)},
        {"--check-ids", flag(o.version.checkIds)},
        {"--country", answerText(o.country)},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Ends the parse at once: later arguments are not looked at and the combination checks are
        // skipped, but a bad flag before it has already been reported.
        if (name == "--help" || name == "-h") {
            line.help = true;
            return line;
        }
        const auto it = flags.find(name);
        if (it == flags.end()) {
            error = "unknown flag " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = "missing value after " + name;
            return std::nullopt;
        }
        // Takes the next argument as the value whatever it looks like: in "--db --help" the second
        // word is the file name.
        if (!it->second(arguments[++i])) {
            error = "bad value for " + name;
            return std::nullopt;
        }
    }
    const bool publishes = !o.tablesFolder.empty() || !o.version.packageUrl.empty();
    if (!o.tablesFolder.empty() && !o.version.packageUrl.empty()) {
        error = "--tables and --package-url exclude each other";
        return std::nullopt;
    }
    // Refuses both halves of the pair: "--tables DIR" alone has something to publish but no
    // version, and "--config-version 5" alone has a version but nothing to publish.
    if (publishes != versionGiven) {
        error = "--config-version goes with --tables or --package-url";
        return std::nullopt;
    }
    // "--port 0" makes this port free as well, while "--port 9000" leaves it at 18081.
    if (!realNamePortGiven) {
        o.realNamePort = o.port == 0 ? 0 : kDefaultRealNamePort;
    }
    return line;
}

}  // namespace services
