/*
 * Opens one connection to the default X display, keeps its root window, and answers questions
 * about windows through attribute and property queries. The constructor installs a handler that
 * ignores every X error, so a request about a vanished window comes back as a failed call, which
 * the methods turn into nullopt, an empty title or a shorter list. Capture reads the root window's
 * pixels and converts each to 0xRRGGBB, with a fast path when the server's pixel layout already
 * matches.
 */
#include "x_session.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <stdexcept>

namespace quorble::xdrive {

namespace {

// Windows come and go under our feet; a request about a vanished one is
// not a reason to end the driver.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Scales one masked colour field to 0..255. With the 5-bit red mask 0xF800, shift is 11 and max is
// 31, so a field of 31 gives 31*255/31 = 255 and a field of 16 gives 131. A zero mask gives 0
// before any division by zero.
std::uint32_t Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

// Asks for up to 1024 32-bit units of the property and accepts it only when the server reports the
// requested type in 8-bit format.
std::optional<std::string> TextProperty(Display* display, WindowId window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) != Success ||
        !data)
        return std::nullopt;
    // The text is copied out before XFree, so the type check below can reject it with the buffer
    // already released on both paths.
    std::string text(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (actualType != type || format != 8)
        return std::nullopt;
    return text;
}

} // namespace

XSession::XSession()
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    // The handler is process-wide, so it covers every request made through this display, not just
    // window queries.
    XSetErrorHandler(IgnoreXError);
    root_ = DefaultRootWindow(display_);
    // Both checks throw, so a constructed session holds an open display with XTEST present.
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server lacks the XTEST extension");
}

XSession::~XSession() { XCloseDisplay(display_); }

// Flushes queued requests and blocks until the server has handled them all.
void XSession::sync() const { XSync(display_, False); }

// Walks exactly two levels: the root's children, each followed by its own children, in the
// bottom-to-top stacking order XQueryTree reports.
std::vector<WindowId> XSession::topLevelWindows() const
{
    std::vector<WindowId> found;
    auto children = [this](WindowId parent) {
        WindowId rootReturn = 0, parentReturn = 0, *list = nullptr;
        unsigned int count = 0;
        std::vector<WindowId> result;
        // A parent that has vanished or has no children contributes nothing.
        if (XQueryTree(display_, parent, &rootReturn, &parentReturn, &list, &count) && list) {
            result.assign(list, list + count);
            XFree(list);
        }
        return result;
    };
    for (WindowId window : children(root_)) {
        found.push_back(window);
        for (WindowId inner : children(window))
            found.push_back(inner);
    }
    return found;
}

bool XSession::isViewable(WindowId window) const
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

std::string XSession::titleOf(WindowId window) const
{
    // Prefers the UTF-8 _NET_WM_NAME and falls back to the legacy WM_NAME string; a window with
    // neither gets an empty title.
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    if (auto title = TextProperty(display_, window, netName, utf8))
        return *title;
    return TextProperty(display_, window, XA_WM_NAME, XA_STRING).value_or("");
}

std::optional<long> XSession::processOf(WindowId window) const
{
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &actualType, &format, &count,
                           &after, &data) != Success ||
        !data)
        return std::nullopt;
    std::optional<long> pid;
    // Xlib hands 32-bit-format properties back as an array of longs, so one element is read as
    // unsigned long.
    if (actualType == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return pid;
}

std::optional<ScreenRect> XSession::screenRectOf(WindowId window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return std::nullopt;
    int x = 0, y = 0;
    WindowId child = 0;
    // Gives the position of the window's inside corner in root coordinates; the width and height
    // from the attributes leave out the border.
    if (!XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child))
        return std::nullopt;
    return ScreenRect{x, y, attributes.width, attributes.height};
}

RgbImage XSession::capture(const ScreenRect& rect) const
{
    // A rectangle reaching outside the root fails on the server; the ignoring handler leaves
    // XGetImage returning null, which is reported as an exception.
    XImage* image = XGetImage(display_, root_, rect.x, rect.y, static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("the X server gave no image of that part of the screen");
    RgbImage result(rect.width, rect.height);
    const bool plain32 = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                         image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int y = 0; y < rect.height; ++y) {
        // Rows are found through bytes_per_line because the server may pad each row beyond width
        // times pixel size.
        const auto* line = reinterpret_cast<const std::uint32_t*>(image->data + static_cast<long>(y) * image->bytes_per_line);
        for (int x = 0; x < rect.width; ++x) {
            if (plain32) {
                // The top byte is unused or alpha and is cleared to keep the 0xRRGGBB form.
                result.set(x, y, line[x] & 0xFFFFFF);
                continue;
            }
            // Any other depth or mask layout goes through XGetPixel and is rescaled channel by
            // channel.
            const unsigned long pixel = XGetPixel(image, x, y);
            result.set(x, y,
                       Rgb(static_cast<int>(Channel(pixel, image->red_mask)),
                           static_cast<int>(Channel(pixel, image->green_mask)),
                           static_cast<int>(Channel(pixel, image->blue_mask))));
        }
    }
    XDestroyImage(image);
    return result;
}

} // namespace quorble::xdrive
