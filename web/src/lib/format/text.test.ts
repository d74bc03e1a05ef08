import { tidyPunctuation } from './text';

describe('tidyPunctuation', () => {
  it.each([
    ['a failure text set before the closing sentence', 'Hubo un error: La operación demoró demasiado tiempo.. Por favor, intente nuevamente', 'Hubo un error: La operación demoró demasiado tiempo. Por favor, intente nuevamente'],
    ['an exclamation before a stop', 'Ocurrió un error!. Reintentá', 'Ocurrió un error! Reintentá'],
    ['an ellipsis', 'Cargando... Esperá', 'Cargando... Esperá'],
    ['a text already tidy', 'No se guardó. Por favor, intente nuevamente.', 'No se guardó. Por favor, intente nuevamente.'],
    ['an amount', '$ 1.234,50.', '$ 1.234,50.'],
  ])('%s', (_name, text, tidy) => {
    expect(tidyPunctuation(text)).toBe(tidy);
  });
});
