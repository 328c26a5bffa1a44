#include "core/LayoutFit.h"

#include <algorithm>
#include <cmath>

namespace mirubena::LayoutFit {

Fit fit(QSize laidOut, QSize clientArea, Qt::WindowStates state)
{
    // Minimised, a maximised window keeps its size and so its layout.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) || laidOut.isEmpty() || clientArea.isEmpty())
        return {};
    const double widthScale = double(clientArea.width()) / laidOut.width();
    const double heightScale = double(clientArea.height()) / laidOut.height();
    // Rounded down to fit; the tiny allowance keeps an exact ratio such as
    // 1.44 from flooring to 1.43 through the division's rounding error.
    const double exact = std::floor(std::min(widthScale, heightScale) * 100 + 1e-9) / 100;
    const double scale = std::clamp(exact, Smallest, Largest);
    const QSize shown(int(std::lround(laidOut.width() * scale)), int(std::lround(laidOut.height() * scale)));
    const QPoint offset(std::max(0, (clientArea.width() - shown.width()) / 2),
                        std::max(0, (clientArea.height() - shown.height()) / 2));
    return {scale, offset};
}

} // namespace mirubena::LayoutFit
