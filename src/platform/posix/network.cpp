/*
 * Lists the running IPv4 interfaces other than loopback, one adapter per name with its addresses.
 * networkAdapters() collects them from getifaddrs, then markRoutes() flags them from the routing
 * table. That order matters, because a row is matched by name against the adapters already found.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "platform/system_machine.h"

namespace zrvstock {
namespace {

// Reads the kernel's routing table: interface, destination, gateway, flags, two counters, metric, mask.
void markRoutes(std::vector<NetworkAdapter>& adapters) {
    constexpr std::string_view kAnyAddress = "00000000";
    NetworkAdapter* best = nullptr;
    long bestMetric = std::numeric_limits<long>::max();
    std::ifstream table("/proc/net/route");
    for (std::string line; std::getline(table, line);) {
        std::string name, destination, gateway, unused, mask;
        long metric = 0;
        std::istringstream fields(line);
        if (!(fields >> name >> destination >> gateway >> unused >> unused >> unused >> metric >> mask)) continue;
        const auto adapter = std::ranges::find(adapters, name, &NetworkAdapter::name);
        // Default routes alone count, those with an all-zero mask, and interfaces that were not
        // collected are passed over.
        if (adapter == adapters.end() || mask != kAnyAddress) continue;
        if (gateway != kAnyAddress) adapter->hasGateway = true;
        // The lowest metric wins, and the earlier row on a tie: of 100 and 600, the route with 100
        // is taken.
        if (metric < bestMetric) {
            best = &*adapter;
            bestMetric = metric;
        }
    }
    if (best) best->routesToInternet = true;
}

}  // namespace

std::optional<std::vector<NetworkAdapter>> SystemMachine::networkAdapters() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

    std::vector<NetworkAdapter> adapters;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        auto adapter = std::ranges::find(adapters, std::string_view(entry->ifa_name), &NetworkAdapter::name);
        // An interface with two addresses has two entries in the list; the second joins the
        // adapter made for the first.
        if (adapter == adapters.end()) adapter = adapters.insert(adapter, {.name = entry->ifa_name, .addresses = {}});
        adapter->addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr));
    }
    markRoutes(adapters);
    return adapters;
}

}  // namespace zrvstock
