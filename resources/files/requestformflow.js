// The request form: it shows the fields of the chosen segment, and offers the segments that the interruption type allows.

$(function () {
  "use strict";

  var LAST_SEGMENT = 2;
  var segmentSelect = $("#seeTimeSegment");

  function showSegment() {
    $(".segment").hide();
    $("#segment" + segmentSelect.val()).show();
  }

  function followInterruption() {
    var type = $("#allowTimeSegment option:selected");
    var largest = type.data("segment");
    var known = largest >= 0 && largest <= LAST_SEGMENT;
    var chosen = segmentSelect.prop("selectedIndex");

    $("#formDataType").val(type.data("type"));
    segmentSelect.find("option").prop("disabled", function (segment) {
      return !known || segment > largest;
    });
    if (known) {
      segmentSelect.prop("selectedIndex", Math.max(0, Math.min(chosen, largest)));
      showSegment();
    }
  }

  // The container listens, since the select in it is replaced when the person changes.
  $("#inters-container").on("change", "select", followInterruption);
  segmentSelect.on("change", showSegment);
  if (!$("#allowTimeSegment").prop("disabled")) {
    followInterruption();
  }
  showSegment();
});

// Makes the form follow its day and its person. The choices for them are loaded from below baseUrl.
function editRequestForm(baseUrl) {
  "use strict";

  var form = $("form[name=request]");
  var buttons = form.find(":submit");
  var day = $("#dateday1");
  var person = $("#personSel");
  var untrusted = {}; // the containers whose select is being loaded, or could not be

  // Replaces the select in a container, and keeps its id and, where it can, its choice.
  function loadSelect(container, path) {
    var old = $("#" + container + " select").prop("disabled", true);
    var choice = old.find("option:selected").val();
    var ticket = {};
    untrusted[container] = ticket;
    buttons.prop("disabled", true);

    $.get(baseUrl + "/" + path)
      .done(function (answer) {
        if (untrusted[container] !== ticket) {
          return; // a later choice has overtaken it
        }
        if (answer.indexOf("<select") < 0) {
          window.location.reload(); // the login has ended
          return;
        }
        var select = $("#" + container).html(answer).find("select").attr("id", old.attr("id"));
        select.find("option").filter(function () { return this.value === choice; }).prop("selected", true);
        select.trigger("change");
        delete untrusted[container];
        buttons.prop("disabled", !$.isEmptyObject(untrusted));
      })
      .fail(function (request, status, error) {
        window.alert("Request failed: " + (error || status));
      });
  }

  function loadShifts() {
    if (day.val()) {
      loadSelect("shifts-container", "shifts/" + day.val() + (person.val() > 0 ? "/" + person.val() : ""));
    }
  }

  day.on("change", loadShifts);
  person.on("change", function () {
    if (person.val() > 0) {
      loadSelect("inters-container", "inters/" + person.val());
      loadShifts();
    }
  });

  // A field of a hidden segment must not hold the form back, and a second click must not file a second request.
  form.prop("noValidate", true).on("submit", function () {
    var valid = form.find(":input:visible").toArray().every(function (field) {
      return field.reportValidity();
    });
    buttons.prop("disabled", valid);
    return valid;
  });
}
