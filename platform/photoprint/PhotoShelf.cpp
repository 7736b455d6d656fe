/*
 * Keeps one PrintablePhoto per key, made on another thread and held as a shared future. photo
 * starts or reuses the making and then either polls it or blocks on it; pending polls every entry.
 */
#include "platform/photoprint/PhotoShelf.h"

#include <chrono>

namespace {

bool ready(const std::shared_future<std::shared_ptr<const PrintablePhoto>> &made)
{
    return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

const PrintablePhoto *PhotoShelf::photo(int key, const SitePhoto &photo, QSize box, bool wait)
{
    auto found = entries_.find(key);
    if (found == entries_.end() || found->second.box != box) {
        // The earlier making finishes before its entry, and the photograph it owns, is replaced.
        if (found != entries_.end())
            found->second.made.wait();
        // The photograph's bytes are shared, not copied, with the task.
        Entry entry{box, std::async(std::launch::async, [photo, box] {
                             return std::make_shared<const PrintablePhoto>(photo, box);
                         }).share()};
        found = entries_.insert_or_assign(key, std::move(entry)).first;
    }
    const Entry &entry = found->second;
    if (!wait && !ready(entry.made))
        return nullptr;
    // The entry owns the pointed-to photograph, so the pointer stays valid until this key is asked
    // for with another box.
    return entry.made.get().get();
}

bool PhotoShelf::pending() const
{
    for (const auto &[key, entry] : entries_)
        if (!ready(entry.made))
            return true;
    return false;
}
