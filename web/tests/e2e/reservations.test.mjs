// Reservations in the real window at 1200 x 800 against the fake back office,
// as a new owner sets them up: a resource in "Local Centro" with its Monday
// hours and a blocked Monday, a one-hour service, a booking page whose
// address is taken the second time, a booking by its free slot, its steps in
// the calendar and its charge in the sales wizard; then the bookable demo
// employee, who sees only its own shop. The dialogs' and the booking page's
// failures read in the failure table's words.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { failNext, loggedRequests, signIn } from './support/fake-backoffice.mjs';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { byText, dayField, inDialog, openAsOwner, typeDay, typedDay } from './support/screens.mjs';

const pad = (value) => String(value).padStart(2, '0');
const dayText = (date) => `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
/** The local Monday `weeks` weeks after this week's. */
function monday(weeks) {
  const now = new Date();
  const date = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  date.setDate(date.getDate() - ((date.getDay() + 6) % 7) + weeks * 7);
  return date;
}
const blockedMonday = dayText(monday(1));
const bookedMonday = dayText(monday(2));
const lostAnswer = 'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.';
const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);

describe('reservations', () => {
  let screen;
  const driver = () => screen.driver;
  const requests = (method, path) => loggedRequests(screen.office.url, { method, path });
  const pathname = () => driver().executeScript('return location.pathname + location.search');
  /** A React-controlled field set as if typed (date inputs take no keys in WebKit). */
  const pickTime = async (pickerId, hour, minute) => {
    await screen.click(By.id(pickerId));
    await screen.click(By.css(`[aria-label="Hora ${hour}"]`));
    await screen.click(By.css(`[aria-label="Min ${minute}"]`));
    await driver().actions().sendKeys(Key.ESCAPE).perform();
    await waitFor(async () => (await driver().findElements(By.css('[aria-label="Hora 00"]'))).length === 0, 5000, 'the time picker to close');
  };
  const choose = (selectId, label) => driver().executeScript(
    `const select = document.getElementById(arguments[0]); const option = [...select.options].find((entry) => entry.text === arguments[1]);
     const setter = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set; setter.call(select, option.value);
     select.dispatchEvent(new Event('change', { bubbles: true }));`,
    selectId,
    label,
  );

  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('makes a resource in "Local Centro" with commission "12,5", its Monday hours and a blocked Monday', async () => {
    await screen.open('/reservas/recursos/crear');
    await screen.type(By.id('resource-name'), 'Box Centro');
    await screen.type(By.id('resource-description'), 'Box con camilla');
    await screen.type(By.id('resource-commission'), '12,5');
    await screen.find(By.css('#resource-shop option[value="wh-centro"]'));
    await choose('resource-shop', 'Local Centro — Av. Corrientes 1234, CABA');
    await screen.click(button('Crear recurso'));
    await screen.find(withText('El recurso se creó correctamente.'));
    const [created] = await requests('POST', '/api/v1/reservations/reservable-items');
    assert.deepEqual([created.status, created.body.commission, created.body.warehouseId], [201, 12.5, 'wh-centro']);

    await screen.click(button('Volver a recursos'));
    await screen.click(withText('Box Centro'));
    await screen.screenshot('reservations-resources');
    await screen.click(button('Horarios'));
    await screen.find(withText('No hay franjas horarias'));
    await screen.click(By.xpath('//main//button[normalize-space(.)="Agregar franja horaria"]'));
    await choose('slot-day', 'Lunes');
    await pickTime('slot-start', '09', '00');
    await pickTime('slot-end', '12', '00');
    // A refusal in English says only the dialog's title: the server's wording never reaches the toast.
    await failNext(screen.office.url, { method: 'POST', path: '/api/v1/reservations/availability-slots', answer: { status: 500, body: { message: 'Internal Server Error: slot overlaps' } } });
    await screen.click(inDialog('button', 'Agregar'));
    const refused = await screen.find(toastWith('Ocurrio un error al guardar la franja horaria'));
    assert.equal(await refused.getText(), 'Ocurrio un error al guardar la franja horaria');
    assert.equal((await driver().findElements(toastWith('Internal Server Error'))).length, 0);
    await screen.screenshot('reservations-hours-failure');
    await closeToasts(driver());
    await screen.click(inDialog('button', 'Agregar'));
    await screen.find(By.xpath('//*[@data-testid="day-1"]//*[normalize-space(.)="09:00 - 12:00"]'));
    await screen.screenshot('reservations-hours');
    const [slot] = await requests('POST', '/api/v1/reservations/availability-slots');
    assert.deepEqual([slot.body.dayOfWeek, slot.body.startTime, slot.body.endTime, slot.body.maxConcurrent], [1, '09:00', '12:00', 1]);

    const hoursPath = await pathname();
    await screen.open(hoursPath.replace('/horarios', '/excepciones'));
    await screen.click(button('Agregar excepcion'));
    await typeDay(driver(), dayField('[role="dialog"]'), typedDay(blockedMonday));
    // An answer that never comes: the title, then the failure table's text, without "intente nuevamente".
    await failNext(screen.office.url, { method: 'POST', path: '/api/v1/reservations/availability-exceptions', answer: { drop: true } });
    await screen.click(inDialog('button', 'Agregar excepcion'));
    await screen.find(toastWith(`Ocurrio un error al crear la excepcion de disponibilidad: ${lostAnswer}`));
    await screen.screenshot('reservations-exception-failure');
    await closeToasts(driver());
    await screen.click(inDialog('button', 'Agregar excepcion'));
    await screen.find(withText('Bloqueado'));
  });

  it('makes a one-hour service at 9.500,00 given by the new resource', async () => {
    await screen.open('/reservas/servicios/crear');
    await screen.type(By.id('service-name'), 'Masaje de prueba');
    await screen.find(By.css('#service-shop option[value="wh-centro"]'));
    await choose('service-shop', 'Local Centro');
    await screen.type(By.id('service-price'), '9.500,00');
    await choose('service-hours', '1');
    await screen.click(button('Agregar recursos'));
    await screen.click(inDialog('span', 'Box Centro'));
    await screen.click(inDialog('button', 'Aplicar'));
    await screen.find(withText('Nombre: Box Centro'));
    await screen.screenshot('reservations-service-form');
    await screen.click(button('Crear servicio'));
    await screen.find(withText('El servicio se creó correctamente.'));
    const [created] = await requests('POST', '/api/v1/reservations/services');
    assert.deepEqual([created.status, created.body.price, created.body.serviceDuration, created.body.reservablesInfo.length], [201, '9.500,00', 60, 1]);
  });

  it('tells a booking page whose address is taken by the answer\'s code, never the server\'s message', async () => {
    const create = async () => {
      await screen.open('/reservas/booking/crear');
      await screen.click(button('Agregar local'));
      await screen.click(inDialog('span', 'Local Centro'));
      await screen.type(By.id('booking-name'), 'Yoga Sur');
      await screen.click(button('Crear booking'));
    };
    await create();
    await screen.find(withText('La pagina de booking se creo correctamente.'));
    await create();
    await screen.find(By.xpath('//*[@role="alert"]//*[normalize-space(.)="Hubo un error al crear la pagina de booking: DUPLICATE_ITEM. Por favor, intente nuevamente"]'));
    assert.equal((await driver().findElements(By.xpath('//*[contains(., "The endpoint is in use")]'))).length, 0);
    await screen.screenshot('reservations-booking-failure');
    assert.deepEqual((await requests('POST', '/api/v1/reservations/bookings')).map((entry) => entry.status), [201, 409]);
  });

  it('books Ana on a free Monday at 10:00 with one POST; the blocked Monday offers nothing', async () => {
    await screen.open(`/reservas/crear?date=${blockedMonday}`);
    await screen.click(button('Seleccionar cliente'));
    await screen.type(By.css('[role="dialog"] input'), 'Ana');
    await screen.click(inDialog('span', 'Ana Pérez'));
    await screen.click(button('Agregar local'));
    await screen.click(inDialog('span', 'Local Centro'));
    await screen.click(By.xpath('//button[span[normalize-space(.)="Masaje de prueba"]]'));
    await screen.find(withText('No hay horarios disponibles para este recurso en la fecha seleccionada.'));

    await typeDay(driver(), dayField(), typedDay(bookedMonday));
    await screen.click(By.xpath('//button[span[normalize-space(.)="10:00 - 11:00"]]'));
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', await screen.find(By.css('[data-testid^="resource-card-"]')));
    await screen.screenshot('reservations-creation-grid');
    // A first try fails: the error box, then "Volver a intentar" keeps every choice.
    await failNext(screen.office.url, { method: 'POST', path: '/api/v1/reservations', answer: { status: 500, body: { errorCode: 'UNKNOWN_ERROR' } } });
    await screen.click(button('Crear reserva'));
    await screen.find(By.xpath('//*[contains(normalize-space(.), "Hubo un error al crear la reserva:")]'));
    await screen.click(button('Volver a intentar'));
    const create = await screen.find(button('Crear reserva'));
    assert.equal(await (await screen.find(By.xpath('//button[span[normalize-space(.)="10:00 - 11:00"]]'))).getAttribute('aria-pressed'), 'true');
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', create);
    await driver().actions().doubleClick(create).perform();
    await screen.find(withText('La reserva se creó correctamente.'));
    const posted = (await requests('POST', '/api/v1/reservations')).filter((entry) => entry.status === 201);
    assert.equal(posted.length, 1, 'one POST for a double click');
    // The native REST command writes the keys sorted; their order on the page is the unit tests' business.
    assert.deepEqual(Object.keys(posted[0].body).sort(), ['buyer', 'consumer', 'endReservation', 'hasCustomDuration', 'reservableId', 'serviceId', 'startReservation', 'warehouseId']);
    assert.deepEqual([posted[0].body.startReservation, posted[0].body.endReservation, posted[0].body.buyer.id], [`${bookedMonday}T10:00:00.000`, `${bookedMonday}T11:00:00.000`, 'buy-ana']);
  });

  it('shows the booking in its week, moves it through its steps and charges 9.500,00 once', async () => {
    await screen.open('/reservas');
    await screen.find(withText('Alquiler de cancha — Cancha de pádel'));
    await screen.screenshot('reservations-week-demo');
    const next = await screen.find(button('›'));
    await next.click();
    await (await screen.find(button('›'))).click();
    await screen.find(withText('Masaje de prueba — Box Centro'));
    await screen.screenshot('reservations-week');
    // Each week shown was read by itself: from its Monday's midnight to its Sunday's last second.
    const weeks = (await requests('GET', '/api/v1/reservations')).map((entry) => [entry.query.startReservationFrom, entry.query.startReservationTo]);
    const sunday = (weeks) => dayText(new Date(monday(weeks).getTime() + 6 * 86_400_000 + 3_600_000));
    for (const week of [0, 1, 2]) assert.ok(weeks.some(([from, to]) => from === `${dayText(monday(week))}T00:00:00` && to === `${sunday(week)}T23:59:59`), `week ${week} read alone: ${JSON.stringify(weeks)}`);
    await screen.click(withText('Masaje de prueba — Box Centro'));
    await screen.find(withText('Detalles de la reserva'));
    await screen.click(inDialog('button', 'Marcar en curso'));
    await screen.click(inDialog('button', 'Marcar como terminada'));
    await screen.find(inDialog('p', 'Estado'), 2000).catch(() => undefined);
    await waitFor(async () => (await (await screen.find(inDialog('button', 'Pagar reserva'))).isEnabled()), 10000, '"Pagar reserva" to turn on');
    // Both steps go without a body: not even {}.
    assert.deepEqual((await requests('PUT', '/api/v1/reservations/*/on-going')).map((entry) => entry.body), [null]);
    assert.deepEqual((await requests('POST', '/api/v1/reservations/*/complete')).map((entry) => entry.body), [null]);
    await screen.click(inDialog('button', 'Pagar reserva'));
    await waitFor(async () => (await pathname()) === '/ventas/crear?fromReservation=true', 10000, 'the sales wizard');
    await waitFor(async () => (await driver().executeScript('return document.body.innerText')).includes('9.500,00'), 10000, 'the wizard to charge 9.500,00');

    // Once an order has charged it, it is paid.
    const reservation = screen.office.backOffice.data.tables.reservation_reservations.find((row) => row.serviceName === 'Masaje de prueba');
    const { accessToken } = await (await fetch(`${screen.office.url}/api/v1/auth/local/signin`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ email: 'demo@quor.com.ar', password: 'demo1234' }) })).json();
    const sale = await fetch(`${screen.office.url}/zelv-core/api/v1/order/orders/v2`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${accessToken}` },
      body: JSON.stringify({ buyerId: 'buy-ana', warehouseId: 'wh-centro', reservationOrderItems: [{ reservationId: reservation.id, finalPrice: '9.500,00' }] }),
    });
    assert.equal(sale.status, 201);
    await screen.open('/reservas');
    await (await screen.find(button('›'))).click();
    await (await screen.find(button('›'))).click();
    await screen.click(withText('Masaje de prueba — Box Centro'));
    await screen.find(inDialog('p', 'La reserva ya está paga'));
    assert.equal(await (await screen.find(inDialog('button', 'Pagar reserva'))).isEnabled(), false);
  });

  it('gives the bookable demo employee only "Local Palermo", and not the resources', async () => {
    await signIn(driver(), screen.office.url, 'nutricion@quor.com.ar');
    await screen.open('/reservas/crear');
    await screen.click(button('Agregar local'));
    await screen.find(inDialog('span', 'Local Palermo'));
    const shops = await driver().findElements(By.xpath('//*[@role="dialog"]//li'));
    assert.equal(shops.length, 1);
    await driver().actions().sendKeys(Key.ESCAPE).perform();
    await screen.open('/reservas/recursos');
    await screen.find(By.xpath('//*[contains(normalize-space(.), "No autorizado")]'));
  });
});
