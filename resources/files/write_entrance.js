// The page that records an arrival or a departure. It adds a photo and the position where the browser gives them, and
// records without them where it does not.
$(function () {
  'use strict';

  const ARRIVAL = 1;
  const DEPARTURE = 0;
  // The entrance gets the time at which it is posted, so the search for the position must not hold it up for long.
  const POSITION_TIMEOUT_MS = 10000;

  const video = $('video.videostream');
  const buttons = $('.write-entry, .write-leave');
  const spinners = $('.geo-progress');

  function noteError(text) {
    $('#error_text').val((_, earlier) => earlier + text + '\n');
  }

  function cameraWidth() {
    return [1280, 640].find((width) => $('#capture').width() >= width) || 320;
  }

  function showCamera(stream) {
    video[0].srcObject = stream;
    video.removeClass('hidden');
  }

  function showCameraError(error) {
    $('.video-alert').append(document.createTextNode(' ' + error), '<br>').removeClass('hidden');
    $('.video-overlay').addClass('blue-text');
    noteError(error);
  }

  function startCamera() {
    const enableButtons = () => buttons.prop('disabled', false);
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      $('.video-overlay').addClass('blue-text');
      noteError('The camera is not supported by this browser.');
      enableButtons();
      return;
    }
    navigator.mediaDevices
      .getUserMedia({ audio: false, video: { width: cameraWidth() } })
      .then(showCamera)
      .catch(showCameraError)
      .then(enableButtons);
  }

  function takePhoto() {
    const camera = video[0];
    camera.pause();
    video.addClass('hidden');
    if (!camera.videoWidth || !camera.videoHeight)
      return;

    const canvas = document.createElement('canvas');
    canvas.width = camera.videoWidth;
    canvas.height = camera.videoHeight;
    canvas.getContext('2d').drawImage(camera, 0, 0);
    $('#capture-img').attr('src', canvas.toDataURL('image/webp')).removeClass('hidden');
    $('#img_data').val(canvas.toDataURL('image/jpeg'));
  }

  function submit() {
    $('#form_write_entrance')[0].submit();
  }

  function submitAt(position) {
    $('#latitude').val(position.coords.latitude);
    $('#longitude').val(position.coords.longitude);
    submit();
  }

  function submitWithoutPosition(error) {
    const reasons = {
      [error.PERMISSION_DENIED]: 'The position was refused.',
      [error.POSITION_UNAVAILABLE]: 'The position is unavailable.',
      [error.TIMEOUT]: 'The position was not found in time.',
    };
    const reason = reasons[error.code] || 'The position is unknown.';
    spinners.hide();
    noteError(reason);
    $('#location_error').val(reason);
    submit();
  }

  function record(type) {
    buttons.prop('disabled', true);
    $('#entrance_type').val(type);
    takePhoto();

    if (!navigator.geolocation) {
      noteError('Geolocation is not supported by this browser.');
      submit();
      return;
    }
    spinners.show();
    clearInterval(clockIntervalID);
    navigator.geolocation.getCurrentPosition(submitAt, submitWithoutPosition, { timeout: POSITION_TIMEOUT_MS });
  }

  spinners.hide();
  $('.write-entry').on('click', () => record(ARRIVAL));
  $('.write-leave').on('click', () => record(DEPARTURE));
  // Going back would bring up the page as it was left: its buttons disabled and its clock stopped.
  window.addEventListener('pageshow', (event) => event.persisted && location.reload());
  startCamera();
});
