/* Emscripten's GLFW is the 3.2 interface; raylib's web backend also calls
 * three 3.3 functions. This header stands in front of Emscripten's own and
 * declares them; glfw33.c defines them. Only the raylib build for the web
 * sees it (scripts/install-web-deps.sh). */
#ifndef SPUMORA_GLFW33_H
#define SPUMORA_GLFW33_H

#include_next <GLFW/glfw3.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*GLFWwindowcontentscalefun)(GLFWwindow* window, float xscale, float yscale);

/* A canvas has no window frame: the attributes stay as the page sets them. */
void glfwSetWindowAttrib(GLFWwindow* window, int attrib, int value);
/* The page scales the canvas itself: no content-scale changes are reported. */
GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow* window,
                                                            GLFWwindowcontentscalefun callback);
/* No error is queued beyond what Emscripten's error callback reports. */
int glfwGetError(const char** description);

#ifdef __cplusplus
}
#endif

#endif
