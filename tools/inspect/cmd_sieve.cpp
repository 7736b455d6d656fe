// The sieve-stack simulation: the share of the sample on each sieve at a
// distance downstream and what the balance shows for it, and optionally the
// picture in a chosen state.
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/SivSim.h"
#include "platform/PictureSurface.h"
#include "tools/inspect/Inspect.h"

#include <QGuiApplication>

#include <memory>

namespace {

struct PictureOptions {
    QString file;
    int state = TSivSim::StateEmpty;
    // -1 means no sieve is put on the balance in the picture.
    int weigh = -1;
    int shake = 0;
    int sample = 0;
};

// The balance reading of a sieve put on the balance in the given state.
float ReadingOf(TSivSim &sim, int index, uint8_t state)
{
    // The state is set first and the sieve is dropped at the top-left corner of the balance zone;
    // the simulation stays in this state after return.
    sim.SetState(state);
    const WinRect zone = sim.BalanceRect();
    sim.DropSieve(index, zone.Left, zone.Top);
    return sim.Reading();
}

void PrintSieve(const QStringList &args)
{
    if (args.isEmpty())
        throw UsageError();
    const float km = static_cast<float>(ArgReal(args, 0));
    float scale = 1.0f;
    PictureOptions picture;
    // Options pair with a value, so the loop steps by two from index 1.
    for (int i = 1; i < args.size(); i += 2) {
        const QString &option = args[i];
        if (option == QLatin1String("--scale")) {
            const double value = ArgReal(args, i + 1);
            if (value != 1.0 && value != 1.5)
                throw UsageError();
            scale = static_cast<float>(value);
        } else if (option == QLatin1String("--png") && i + 1 < args.size()) {
            picture.file = args[i + 1];
        } else if (option == QLatin1String("--state")) {
            picture.state = ArgInt(args, i + 1);
            if (picture.state < 0 || picture.state > 3)
                throw UsageError();
        } else if (option == QLatin1String("--weigh")) {
            picture.weigh = ArgInt(args, i + 1);
        } else if (option == QLatin1String("--shake")) {
            picture.shake = ArgInt(args, i + 1);
        } else if (option == QLatin1String("--sample")) {
            picture.sample = ArgInt(args, i + 1);
        } else {
            throw UsageError();
        }
    }

    const auto app = OffscreenGuiApplication();
    PictureSurface surface;
    // A scale of 1.5 picks the 520 by 500 picture and 1 picks the 412 by 328 one; only these two
    // scales get past parsing.
    TSivSim sim(surface, scale > 1 ? 520 : 412, scale > 1 ? 500 : 328, scale);
    sim.SetDistance(km);

    PrintRow({"index", "phi", "opening_mm", "fraction", "grams", "reading1", "reading2"});
    // Each sieve is weighed in both states, so the simulation's state changes during the table;
    // the picture part sets its own state afterwards.
    for (int i = 0; i < sim.SieveCount(); ++i) {
        const int32_t phi = sim.Sieves()[i].Phi;
        const float fraction = sim.Fractions()[i];
        const float reading1 = ReadingOf(sim, i, TSivSim::StateOnTop);
        const float reading2 = ReadingOf(sim, i, TSivSim::StateDistributed);
        // Grams are the fraction times 1000, so a fraction of 0.125 prints as 125.
        PrintRow({QString::number(i), QString::number(phi), Real(PhiToMm(phi)), Real(fraction),
                  Real(1000.0f * fraction), Real(reading1), Real(reading2)});
    }

    if (picture.file.isEmpty())
        return;
    // Setting the state and resetting the sieves clears the drops made for the readings before the
    // picture is set up.
    sim.SetState(static_cast<uint8_t>(picture.state));
    sim.ResetSieves();
    if (picture.weigh >= 0) {
        const WinRect zone = sim.BalanceRect();
        sim.DropSieve(picture.weigh, zone.Left, zone.Top);
    }
    sim.SetShakeOffset(picture.shake);
    sim.SetSampleHeight(picture.sample);
    sim.Paint();
    if (!surface.image().save(picture.file, "PNG"))
        throw InputError(QStringLiteral("cannot write %1").arg(picture.file).toStdString());
}

const InspectRegistration
    registration("sieve", "sieve KM [--scale 1|1.5] [--png FILE [--state N] [--weigh INDEX] [--shake X] [--sample Y]]",
                 PrintSieve);

} // namespace
