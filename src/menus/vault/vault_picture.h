#pragma once

#include "engine/widgets/fluent.h"

namespace tl {

class Stage;
class Treasury;
struct TreasurePiece;

// Shows the vault. The room covers the widget and stands on its lower edge, whatever the interface's scale.
class VaultPicture : public Fluent<VaultPicture> {
public:
    VaultPicture(Stage& stage, const Treasury& treasury);

protected:
    void PaintContent(Painter& painter) override;

private:
    void PaintHalo(Painter& painter) const;
    void PaintHeap(Painter& painter) const;
    void PaintPiece(Painter& painter, const TreasurePiece& piece) const;
    void PaintDoors(Painter& painter) const;

    const Treasury& treasury_;
    Sprite room_;
    Sprite halo_;
    Sprite sparkle_;
    Sprite doorLeft_;
    Sprite doorRight_;
};

}  // namespace tl
