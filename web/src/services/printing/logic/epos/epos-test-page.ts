// The page "Probar impresora" sends to an Epson printer.
import { eposCut, eposEnvelope, eposFeed, eposLine, eposProperty } from './epos-document';
import { ruleOf } from './epos-text';

export function buildEposTestPage(): string {
  return eposEnvelope([
    eposProperty({ align: 'center' }),
    eposProperty({ dw: 'true', dh: 'true', em: 'true' }),
    eposLine('QUOR'),
    eposProperty({ dw: 'false', dh: 'false', em: 'false' }),
    eposLine(ruleOf('=')),
    eposLine('Printer test OK'),
    eposLine(ruleOf('=')),
    eposFeed(3),
    eposCut,
  ]);
}
