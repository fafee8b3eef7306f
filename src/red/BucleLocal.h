#pragma once

// Two ends of an in-memory link: what one end sends, the other receives, in
// order, at once. The tests put the impairment wrapper on top.
#include <deque>
#include <memory>
#include <utility>

#include "red/Transporte.h"

namespace red {

class BucleLocal : public Transporte {
public:
    using Cola = std::deque<std::vector<std::uint8_t>>;

    // The two ends of a new link.
    static std::pair<std::unique_ptr<BucleLocal>, std::unique_ptr<BucleLocal>> par();

    bool enviar(const std::vector<std::uint8_t>& datagrama) override;
    std::optional<std::vector<std::uint8_t>> recibir() override;

private:
    BucleLocal(std::shared_ptr<Cola> entrante, std::shared_ptr<Cola> saliente)
        : entrante_(std::move(entrante)), saliente_(std::move(saliente)) {}

    std::shared_ptr<Cola> entrante_;
    std::shared_ptr<Cola> saliente_;
};

}  // namespace red
