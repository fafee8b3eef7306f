/*
 * Joins two ends through two shared queues: enviar always succeeds by appending to the outgoing
 * queue, and recibir takes the oldest datagram of the incoming one, or nothing when it is empty.
 */
#include "red/BucleLocal.h"

namespace red {

std::pair<std::unique_ptr<BucleLocal>, std::unique_ptr<BucleLocal>> BucleLocal::par() {
    auto aB = std::make_shared<Cola>();
    auto bA = std::make_shared<Cola>();
    return {std::unique_ptr<BucleLocal>(new BucleLocal(bA, aB)), std::unique_ptr<BucleLocal>(new BucleLocal(aB, bA))};
}

bool BucleLocal::enviar(const std::vector<std::uint8_t>& datagrama) {
    saliente_->push_back(datagrama);
    return true;
}

std::optional<std::vector<std::uint8_t>> BucleLocal::recibir() {
    if (entrante_->empty()) return std::nullopt;
    std::vector<std::uint8_t> d = std::move(entrante_->front());
    entrante_->pop_front();
    return d;
}

}  // namespace red
