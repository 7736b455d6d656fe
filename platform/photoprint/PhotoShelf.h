#pragma once
// The photographs of a print preview, each made ready once for printing and
// kept for the preview's life. The making (decoding at the size the page
// needs, and the bitmap conversion) runs off the interface thread, so a page
// can be shown at once with the photograph's place marked and shown again
// when the photograph is ready; the printer waits for it.
#include "platform/photoprint/PrintPhoto.h"

#include <QSize>

#include <future>
#include <map>
#include <memory>

// The last shelf holding a photograph still being made waits for it when it
// goes (the task's future does).
class PhotoShelf {
public:
    // The photograph kept under key, made for a box of box pixels; the first
    // ask (or one for another box) starts the making. With wait it answers
    // when the photograph is ready; without, null until then.
    const PrintablePhoto *photo(int key, const SitePhoto &photo, QSize box, bool wait);
    // Whether a photograph is still being made.
    bool pending() const;

private:
    struct Entry {
        QSize box;
        std::shared_future<std::shared_ptr<const PrintablePhoto>> made;
    };
    std::map<int, Entry> entries_;
};
