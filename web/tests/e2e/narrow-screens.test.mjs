// "/precios" and "/reservas" at 1200 x 800 and at 760 px, for a look.

import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { openAsOwner } from './support/screens.mjs';

describe('prices and reservations at two widths', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  for (const [pixels, suffix] of [[1200, '-wide'], [760, '']]) {
    it(`shows both at ${pixels} px`, async () => {
      await screen.driver.manage().window().setRect({ width: pixels, height: 800 });
      await screen.open('/precios');
      await screen.find(By.xpath('//h1[normalize-space(.)="Precios y costos"]'), 20000);
      await screen.find(By.css('main img, main [data-testid^="product-"]'), 20000).catch(() => undefined);
      await screen.screenshot(`narrow-prices${suffix}`);
      await screen.open('/reservas');
      await screen.find(By.css('.rbc-event'), 20000);
      await screen.screenshot(`narrow-reservations${suffix}`);
    });
  }
});
