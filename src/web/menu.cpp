/*
 * Builds the links of the site's sections for the kind of user who is logged in, and renders them
 * as the main menu and as the buttons of the home page. Both read the shared list menuLinks, so
 * buildMenuLinks() must run before addNavigation() and htmlHomePage(). The marking of the current
 * section is decided while the list is built, from the parts of the path.
 */
#include "webworker.h"

namespace {

// The main menu and the home page both skip a link that lacks one of these, so they offer the same
// sections.
bool isComplete(const LinkData &link)
{
    return !link.url.isEmpty() && !link.text.isEmpty() && !link.title.isEmpty();
}

} // namespace

void WebWorker::buildMenuLinks(const QStringList &pathParts)
{
    trace(1, "WebWorker::buildMenuLinks(%s)", qUtf8Printable(pathParts.join('/')));
    const QString section = pathParts.value(1);
    const bool writing = section == "attendance" && pathParts.value(2) == "write";
    // Each attendance page other than "write" marks the reading link: "tovik/attendance" does so
    // as well as "tovik/attendance/read".
    const bool reading = section == "attendance" && !writing;
    const auto add = [this](const char *path, const QString &text, const QString &title, bool active) {
        menuLinks.append({urlPrefix + "/tovik/" + path, text, title, active});
    };

    // The list outlives the call, so without this the links of an earlier call would stay in front
    // of the new ones.
    menuLinks.clear();
    if (loginData.isAdmin) {
        add("attendance/read", tr("Dochádzka"), tr("Dochádzka zamestnancov"), reading);
    } else {
        add("attendance/read", tr("Prezeranie"), tr("Prezeranie dochádzky"), reading);
        add("attendance/write", tr("Zápis"), tr("Zápis dochádzky"), writing);
    }
    add("requests", tr("Žiadanky"), tr("Žiadanky"), section == "requests");
    if (loginData.isAdmin)
        add("plan", tr("Plán"), tr("Plán dochádzky"), section == "plan");
    add("catering/0", tr("Strava"), tr("Strava"), section == "catering");
}

/// The line that names the user, and the main menu.
void WebWorker::addNavigation()
{
    const QString name = loginData.isAdmin ? getAdminFullName(curAdmin) : getPersonFullName(personMap);
    setPageData(
        PagePart::Header,
        fillHtml(R"(<div class="col-md-6">%1: <span class="bold">%2</span></div><div class="col-md-6">%3</div>)",
                 tr("Prihlásený"), name, htmlUserMenu()));
    setPageData(PagePart::MainNav, htmlMainMenu());
}

Markup WebWorker::htmlMainMenu() const
{
    trace(1, "WebWorker::htmlMainMenu()");
    Markup items;
    for (const LinkData &link : menuLinks) {
        if (isComplete(link)) {
            items += fillHtml("  <li><a href=\"%1\" class=\"%2\" title=\"%3\">%4</a></li>\n", link.url,
                              link.active ? "is-active" : "", link.title, link.text);
        }
    }
    return fillHtml("<ul class=\"nav navbar-nav\">\n%1</ul>\n", items);
}

Markup WebWorker::htmlHomePage() const
{
    trace(1, "WebWorker::htmlHomePage()");
    Markup buttons;
    for (const LinkData &link : menuLinks) {
        if (isComplete(link)) {
            // The buttons show the longer title, "Prezeranie dochádzky", where the menu shows
            // "Prezeranie" and keeps the title for the tooltip.
            buttons += fillHtml(R"(<div class="row text-center form-group">)"
                                R"(<a href="%1" class="btn btn-primary btn-lg btn-home">%2</a></div>)"
                                "\n",
                                link.url, link.title);
        }
    }
    return fillHtml("<div class=\"row fadeIn animated\">\n%1</div>\n", buttons);
}

Markup WebWorker::htmlUserMenu() const
{
    // The numbers follow the arguments, not the order in the text. The current path goes along as
    // "redir", so that the options form can lead back to this page.
    return fillHtml(R"(<div class="btn-group btn-group-xs pull-right" role="group">
<a class="btn btn-info" href="%3/tovik/password">%1</a>
<a class="btn btn-default" href="%3/tovik/options?redir=%5" title="%4"><i class="fa fa-cog" aria-hidden="true"></i></a>
<a class="btn btn-default" href="%3/tovik/logout">%2</a>
</div>)",
                    tr("Zmeniť heslo"), tr("Odhlásiť"), urlPrefix, tr("Nastavenia"), requestPath);
}
