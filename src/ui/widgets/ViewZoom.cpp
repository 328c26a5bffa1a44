/*
 * set stores zoom and origin together and emits changed only if either differs.
 */
#include "ui/widgets/ViewZoom.h"

namespace mirubena {

void ViewZoom::set(double zoom, QPointF origin)
{
    if (zoom == m_zoom && origin == m_origin)
        return;
    m_zoom = zoom;
    m_origin = origin;
    emit changed();
}

} // namespace mirubena
