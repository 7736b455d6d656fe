#pragma once
// Gravelon's sieve analysis of a sand sample: a stack of ten sieves and a pan,
// a balance with a digital reading, the falling sample and a status line,
// drawn into a picture surface the main window shows, and the share of a
// 1 kg sample that each sieve holds at a distance downstream. The object only
// draws and computes: the window sets its state and drives its loops.
#include "platform/WinRect.h"

#include <QImage>

#include <cstdint>
#include <vector>

class PictureSurface;
class WinCanvas;

struct TSivSieve {
    int32_t Phi = 0; // phi 5 is the pan
    WinRect Rect;    // place in the picture
};

class TSivSim {
public:
    // State numbers set by the main window.
    enum : uint8_t { StateEmpty = 0, StateOnTop = 1, StateDistributed = 2, StateFalling = 3 };

    // scale is 1.0 for the small layout and 1.5 for the large one; the box is
    // the size of the window's view. Draws nothing.
    TSivSim(PictureSurface &surface, int boxWidth, int boxHeight, float scale);

    void LayoutSieves(int left, int bottom);
    // Draws the picture and presents it on the surface at once, so that every
    // step of the window's animation loops is seen.
    void Paint();
    void Draw(WinCanvas &canvas) const;

    // The first sieve containing the point, remembering where it was gripped; -1 for none.
    int SieveAt(int x, int y);
    void DragSieve(int index, int x, int y);
    // On the balance when released inside the drop zone, otherwise back to rest.
    void DropSieve(int index, int x, int y);
    void RestackSieves(int index, const WinRect &rect);
    void ResetSieves();
    int SieveCount() const { return static_cast<int>(FSieves.size()); }

    void SetSampleHeight(int y); // bottom edge of the falling sample; 0 hides it
    void SetShakeOffset(int x);
    // Computes the distribution for a new distance; draws nothing.
    void SetDistance(float km);
    void ClearFractions();
    void DistributeSample();

    int32_t FirstPhi() const { return FFirstPhi; }
    int32_t LastPhi() const { return FLastPhi; }
    uint8_t State() const { return FState; }
    void SetState(uint8_t state) { FState = state; } // the next Paint shows it

    const std::vector<TSivSieve> &Sieves() const { return FSieves; }
    WinRect StackRect() const { return FStackRect; }
    WinRect BalanceRect() const { return FBalanceRect; }
    float Reading() const { return FReading; }
    const std::vector<float> &Fractions() const { return FFractions; }
    float Distance() const { return FDistance; }
    int SampleBottom() const { return FSampleBottom; }
    int ShakeOffset() const { return FShakeOffset; }

private:
    int Scaled(int value) const; // Round(value * scale)
    WinRect RestRect(int index) const;
    WinRect OnBalanceRect() const;
    bool ValidIndex(int index) const { return index >= 0 && index < SieveCount(); }
    int SieveForSize(float mm) const;
    void DrawBalance(WinCanvas &canvas) const;
    void DrawSieves(WinCanvas &canvas) const;
    void ChangeAndPaint(int &field, int value);

    PictureSurface *FSurface;
    QImage FSample;
    int FBoxWidth;
    int FBoxHeight;
    std::vector<TSivSieve> FSieves;
    int FGrabX = 0;
    int FGrabY = 0;
    WinRect FBalanceRect;
    WinRect FStackRect;
    float FReading = 0;
    int32_t FFirstPhi = 0;
    int32_t FLastPhi = 0;
    int FSampleBottom = 0;
    int FShakeOffset = 0;
    float FScale;
    uint8_t FState = StateEmpty;
    std::vector<float> FFractions;
    float FDistance = 0;
    int FSieveWidth;
    int FSieveHeight;
};
