/* Definitions of the three GLFW 3.3 functions declared in GLFW/glfw3.h. */
#include <stddef.h>

#include <GLFW/glfw3.h>

void glfwSetWindowAttrib(GLFWwindow* window, int attrib, int value) {
    (void)window;
    (void)attrib;
    (void)value;
}

GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow* window,
                                                            GLFWwindowcontentscalefun callback) {
    (void)window;
    (void)callback;
    return NULL;
}

int glfwGetError(const char** description) {
    if (description != NULL) *description = NULL;
    return 0;  /* GLFW_NO_ERROR in 3.3 */
}
