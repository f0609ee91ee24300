// The players report of the whole factory player database on the sample
// league: built and its first page drawn as the preview shows it, and built
// and written in full as a PDF. Run on the offscreen platform in a fresh
// data folder.
#include "bench_main.h"
#include "sample_league.h"

#include "reports/report_options.h"
#include "reports/report_printing.h"
#include "reports/rpt_players.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace {

// The factory season's import notice is expected; any other message fails the run.
constexpr int64_t Season = 2021;

struct Opened {
    Bench::Counting_Messages messages{Season};
    Ports::Registration<Messages::Service> installed{messages};
    Bench::Sample_League league;
    QString failure = league.Open();
};

Opened &Sample()
{
    static Opened opened;
    Reports::Options_Source = [] { return Reports::Report_Options{}; };
    return opened;
}

BKS_Shorts::Document Build(benchmark::State &state)
{
    BKS_Shorts::Document document;
    for (auto &page : rptPlayers().CreateItemReport(*Variables_Module::BasketballDB, true))
        document.AppendPage(page);
    if (document.PageCount() == 0)
        state.SkipWithError("the players report has no pages");
    return document;
}

void BM_Players_Report_First_Page(benchmark::State &state)
{
    if (!Sample().failure.isEmpty()) {
        state.SkipWithError(qPrintable(Sample().failure));
        return;
    }
    int64_t pages = 0;
    for (auto _ : state) {
        const BKS_Shorts::Document document = Build(state);
        if (document.PageCount() == 0)
            break;
        pages = document.PageCount();
        // The preview at its design size shows a letter page at 0.529.
        QImage preview(737, 459, QImage::Format_ARGB32_Premultiplied);
        preview.fill(Qt::gray);
        QPainter g(&preview);
        BKS_Shorts::GraphicsRenderer renderer(g);
        BKS_Shorts::View view;
        view.Scale = 419.0 / 792;
        view.ViewLeft = 20;
        view.ViewTop = 20;
        document.GetPage(0).Render(renderer, view);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_Players_Report_First_Page)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

void BM_Players_Report_Pdf(benchmark::State &state)
{
    if (!Sample().failure.isEmpty()) {
        state.SkipWithError(qPrintable(Sample().failure));
        return;
    }
    QTemporaryDir dir;
    for (auto _ : state) {
        const BKS_Shorts::Document document = Build(state);
        if (document.PageCount() == 0 ||
            !Reports::Save_Pdf(document, dir.filePath(QStringLiteral("players.pdf")))) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
}
BENCHMARK(BM_Players_Report_Pdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
