// The progress lines on standard output: each event is told once, so a frame
// played again (an online game correcting its guess) writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comun/Diagnostico.h"
#include "comun/Sonido.h"

namespace {

std::string loQueDice(const std::function<void()>& accion) {
    testing::internal::CaptureStdout();
    accion();
    return testing::internal::GetCapturedStdout();
}

TEST(Diagnostico, UnFrameRepetidoNoEscribeNada) {
    const struct {
        std::function<void()> accion;
        const char* linea;
    } casos[] = {
        {[] { Diagnostico::enemigosRestantes(3); }, "Quedan 3 enemigos por matar.\n"},
        {[] { Diagnostico::pompaContraPared("EXPLOTO 2"); }, "EXPLOTO 2\n"},
        {[] { Diagnostico::finDeMapa(); }, "FIN DE MAPA\n"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(loQueDice(caso.accion), caso.linea);
        {
            SilencioRepeticion silencio;
            EXPECT_EQ(loQueDice(caso.accion), "") << caso.linea;
        }
        EXPECT_EQ(loQueDice(caso.accion), caso.linea) << "told again once the frames are new";
    }
}

}  // namespace
