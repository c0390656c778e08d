#include "httprequest.h"
#include "webworker.h"

namespace {

/// A form that is handled on any path, before the page is chosen. Forms of one section are handled by its route.
struct Form
{
    const char *name;                                ///< the posted "formName"
    bool (WebWorker::*process)(const QVariantMap &); ///< true leads on to the page in the posted "url"
    bool (WebWorker::*right)() const = nullptr;      ///< without it, the handler is not called
};

// Both tables keep one entry a line, which the formatter would fold into columns.
// clang-format off
const Form forms[] = {
    {"entranceForm", &WebWorker::processEntranceForm, &WebWorker::mayEditAttendance},
    {"deleteEntranceForm", &WebWorker::processDeleteEntranceForm, &WebWorker::mayEditAttendance},
    {"interForm", &WebWorker::processInterForm, &WebWorker::mayEditAttendance},
    {"deleteInterForm", &WebWorker::processDeleteInterForm, &WebWorker::mayEditAttendance},
    {"addEmployeeNote", &WebWorker::processEmployeeNoteForm, &WebWorker::mayOpenAttendance},
    {"writeEntranceForm", &WebWorker::processWriteEntranceForm},
    {"optionsForm", &WebWorker::processOptionsForm},
    {"planEntranceForm", &WebWorker::processPlanEntranceForm, &WebWorker::maySeePlan},
    {"planEditForm", &WebWorker::processPlanEditForm, &WebWorker::maySeePlan},
};
// clang-format on

/// The pages below "/tovik/<name>".
struct Section
{
    const char *name;
    DirectAnswer (WebWorker::*route)(HttpRequest &);
};

// clang-format off
const Section sections[] = {
    {"attendance", &WebWorker::routeAttendance},
    {"catering", &WebWorker::routeCatering},
    {"plan", &WebWorker::routePlan},
    {"password", &WebWorker::routePassword},
    {"options", &WebWorker::routeOptions},
    {"requests", &WebWorker::routeRequests},
};
// clang-format on

} // namespace

QStringList WebWorker::sectionNames()
{
    QStringList names;
    for (const Section &section : sections)
        names.append(section.name);
    return names;
}

QStringList WebWorker::formNames()
{
    QStringList names;
    for (const Form &form : forms)
        names.append(form.name);
    return names;
}

void WebWorker::dispatchForm(HttpRequest &request)
{
    const QString name = request.field("formName");
    for (const Form &form : forms) {
        if (name == form.name && (!form.right || (this->*form.right)()) && (this->*form.process)(request.postData))
            pathPartsFromUrl(request.field("url"), request.pathParts);
    }
}

DirectAnswer WebWorker::route(HttpRequest &request)
{
    if (request.pathParts.size() < 2)
        routeHome(request);
    for (const Section &section : sections) {
        if (request.section() == section.name)
            return (this->*section.route)(request);
    }
    return std::nullopt;
}

void WebWorker::routeHome(const HttpRequest &request)
{
    setPageData(PagePart::Title, tr("Hlavná stránka"));
    if (maySeePresentPeople()) {
        setPageData(PagePart::Body, htmlPresentPage());
    } else {
        setPageData(PagePart::Description, tr("Vyberte si z ponuky požadovanú akciu"));
        setPageData(PagePart::Body, htmlHomePage());
    }

    if (!request.pathParts.isEmpty() && request.part(0) != "tovik") {
        // The home page is shown all the same, under its own title.
        setMessage(fillHtml(tr("Požadovaná stránka '%1' nebola nájdená!"), request.pathParts.join('/')),
                   Message::Error);
        statusCode = 404;
        statusText = "Not found";
        keepsTitle = true;
    }
}
