#include "pictures.h"

#include "emfwriter.h"

namespace artwork {

// An open door with a green arrow leaving through it: the exit, drawn as a
// metafile at twice the size of the control that shows it.
QByteArray titleDecoration() {
    EmfWriter emf(QSize(114, 98));

    const quint32 outline = emf.createPen(QColor(74, 42, 18), 3);
    const quint32 frame = emf.createBrush(QColor(122, 74, 36));
    emf.selectObject(outline);
    emf.selectObject(frame);
    emf.roundRect(QRect(QPoint(12, 6), QPoint(62, 94)), QSize(10, 10));

    const quint32 dark = emf.createBrush(QColor(40, 34, 72));
    emf.selectObject(dark);
    emf.rectangle(QRect(QPoint(19, 13), QPoint(55, 94)));

    const quint32 leaf = emf.createBrush(QColor(214, 140, 66));
    emf.selectObject(leaf);
    emf.polygon({{19, 13}, {42, 22}, {42, 97}, {19, 94}});

    const quint32 knob = emf.createBrush(QColor(255, 214, 64));
    emf.selectObject(knob);
    emf.ellipse(QRect(QPoint(33, 54), QPoint(39, 60)));

    const quint32 arrowPen = emf.createPen(QColor(22, 110, 44), 3);
    const quint32 arrow = emf.createBrush(QColor(64, 196, 92));
    emf.selectObject(arrowPen);
    emf.selectObject(arrow);
    emf.polygon({{48, 44}, {78, 44}, {78, 30}, {108, 54}, {78, 78}, {78, 64}, {48, 64}});

    for (quint32 h : {outline, frame, dark, leaf, knob, arrowPen, arrow})
        emf.deleteObject(h);
    return emf.finish();
}

} // namespace artwork
