/*
 * Turns the IPv4 numbers of the machine's adapters into dotted text in two ways: a ranked list of
 * the reachable addresses, or the single address that best follows the route to the internet. Both
 * leave out loopback and self-assigned addresses. Outside the demo, adapters are asked for anew at
 * each call, and a list that cannot be read gives an empty result.
 */
#include "platform/network.h"

#include <algorithm>
#include <cstdint>

#include "platform/machine.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// Neither the loopback (127/8) nor an address that an adapter gave itself for want of a network (169.254/16).
bool isReachable(std::uint32_t address) { return address >> 24 != 127 && address >> 16 != 0xA9FE; }

// 10/8, 172.16/12 and 192.168/16.
bool isPrivate(std::uint32_t address) {
    return address >> 24 == 10 || address >> 20 == 0xAC1 || address >> 16 == 0xC0A8;
}

std::string dotted(std::uint32_t address) {
    return format("%lu.%lu.%lu.%lu", address >> 24, (address >> 16) & 255, (address >> 8) & 255, address & 255);
}

int rank(const LanAddress& row) {
    if (!row.isPrivate) return 2;
    return row.hasGateway ? 0 : 1;
}

}  // namespace

std::vector<LanAddress> listLanAddresses(bool demo) {
    if (demo) return {{"192.168.1.24", "Ethernet", true, true}, {"192.168.77.1", "Host-only network", true, false}};

    std::vector<LanAddress> rows;
    for (const NetworkAdapter& adapter : machine().networkAdapters().value_or(std::vector<NetworkAdapter>())) {
        for (const std::uint32_t address : adapter.addresses) {
            if (isReachable(address))
                rows.push_back({dotted(address), adapter.name, isPrivate(address), adapter.hasGateway});
        }
    }
    // Stable, so that rows of equal rank stay in the order in which the machine gave them.
    std::ranges::stable_sort(rows, {}, rank);
    return rows;
}

std::string findLanAddress(std::string* adapterName) {
    const std::optional<std::vector<NetworkAdapter>> adapters = machine().networkAdapters();
    if (!adapters) return {};

    LanAddress best;
    for (const NetworkAdapter& adapter : *adapters) {
        const auto address = std::ranges::find_if(adapter.addresses, isReachable);
        if (address == adapter.addresses.end()) continue;
        // An adapter with a gateway is taken only while there is no other; one that routes to the
        // internet replaces it and ends the search.
        if (adapter.routesToInternet || (adapter.hasGateway && best.address.empty())) {
            best = {dotted(*address), adapter.name};
        }
        if (adapter.routesToInternet) break;
    }
    if (adapterName) *adapterName = best.adapterName;
    return best.address;
}

}  // namespace zrvstock
