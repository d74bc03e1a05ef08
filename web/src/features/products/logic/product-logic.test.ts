import { imageStoreRoot } from '@/lib/config';
import { barcodeTexts, addCode } from './barcode-entry';
import { splitStoredValue } from './edit-entity';
import { dimensionBody, emptyDimensionFields, galleryBody, galleryChanged, imageUpdate, storePath, updateBody, type UpdateValues } from './product-payloads';
import { createdSizeChart, withColumn, withRow } from './size-chart';
import { finalValueOf, optionError, optionTexts } from './variant-rules';
import { isWorkflowAlreadyStarted } from './workflow-already-started';

describe('variant options', () => {
  const stored = [{ id: 'o1', finalValue: '1,5KG' }];
  it.each([
    ['1.5', 'kg', true, optionTexts.dot],
    ['1,2,3', 'kg', true, optionTexts.notNumeric],
    ['abc', 'kg', true, optionTexts.notNumeric],
    ['1,5', 'kg', true, optionTexts.repeatedValue],
    ['  ', 'kg', true, optionTexts.empty],
    ['2,25', 'kg', true, null],
    [' 20 ', 'kg', true, null],
    ['1 5', 'kg', true, optionTexts.notNumeric],
    ['1, 5', 'kg', true, optionTexts.notNumeric],
    ['rojo.oscuro', null, false, optionTexts.dot],
    ['1,5kg', null, false, optionTexts.repeatedName],
  ])('"%s" %s (master data %s) → %s', (value, unit, masterData, expected) => {
    expect(optionError({ value, unit, masterData, options: stored })).toBe(expected);
  });

  it('stores the number and the unit together, and splits them back', () => {
    expect(finalValueOf('1,5', 'kg', true)).toBe('1,5kg');
    expect(optionError({ value: '1,5', unit: 'kg', masterData: true, options: stored, editingId: 'o1' })).toBeNull();
    expect(splitStoredValue('500g')).toEqual({ value: '500', unit: 'g' });
    expect(splitStoredValue('1,5kg')).toEqual({ value: '1,5', unit: 'kg' });
  });
});

describe('product update body', () => {
  const values: UpdateValues = {
    title: ' Delantal ', categoryId: 'c', brandId: 'b', shortDescription: '', longDescription: '', isActive: true, isEcommerceActive: false,
    sizeChart: { headers: [], rows: [] }, withDimensions: true, dimension: { ...emptyDimensionFields, weight: '500', height: '2,5' },
  };
  const stored = [{ id: 'i1', isFeatured: true }, { id: 'i2', isFeatured: false }];
  const entries = [{ id: 'i1', image: 'biz/i1.png', isFeatured: true }, { id: 'i2', image: 'biz/i2.png', isFeatured: false }];

  it('leaves untouched pictures out, empties a removed main image and sends a changed gallery', () => {
    expect([imageUpdate('biz/p.png', 'biz/p.png'), imageUpdate(null, 'biz/p.png'), imageUpdate(null, null), imageUpdate(new File([''], 'a.png'), 'biz/p.png', 'biz/new.png')]).toEqual([null, '', null, 'biz/new.png']);
    expect(galleryChanged(entries, stored)).toBe(false);
    expect(galleryChanged(entries.slice(1), stored)).toBe(true);
    expect(galleryChanged(entries.map((entry) => ({ ...entry, isFeatured: entry.id === 'i2' })), stored)).toBe(true);
  });

  it('sends stored pictures by their path below the image store root and new ones by their upload', () => {
    expect(storePath(`${imageStoreRoot}/biz/p1.png`, imageStoreRoot)).toBe('/biz/p1.png');
    expect(storePath('biz/p1.png', imageStoreRoot)).toBe('biz/p1.png');
    const sent = galleryBody([{ id: 'i1', image: `${imageStoreRoot}/biz/p1.png`, isFeatured: false }, { id: 'new', image: new File([''], 'n.png'), isFeatured: true }], ['biz/up.png'], imageStoreRoot);
    expect(sent).toEqual([
      { id: 'i1', isFeatured: false, small: '/biz/p1.png', medium: '/biz/p1.png', large: '/biz/p1.png' },
      { isFeatured: true, small: 'biz/up.png', medium: 'biz/up.png', large: 'biz/up.png' },
    ]);
  });

  it('reads dimensions as numbers with their default units, the size chart only with headers', () => {
    const body = updateBody(values, { image: null, images: null, productTypeId: 't', businessId: 'biz' });
    expect(body.dimension).toEqual({ width: 0, height: 2.5, depth: 0, unit: 'cm', weight: { quantity: 500, unit: 'gr' }, volume: { quantity: 0, unit: 'lts' } });
    expect([body.title, body.image, body.images, 'sizeChart' in body]).toEqual(['Delantal', null, null, false]);
    expect(dimensionBody({ ...emptyDimensionFields, width: '2.5' }).width).toBe(2.5);
  });
});

describe('size chart and barcodes', () => {
  it('a column on a created chart is "Talle 5", with an empty cell on every row; a row has a cell per header', () => {
    const chart = withColumn(createdSizeChart());
    expect(chart.headers.at(-1)).toBe('Talle 5');
    expect(chart.rows.every((row) => row.length === 6)).toBe(true);
    expect(withRow({ headers: [], rows: [] }).rows).toEqual([['']]);
  });

  it.each([
    ['7790001', ['7790001'], [], barcodeTexts.exists],
    ['7790001', [], ['7790001'], barcodeTexts.exists],
    ['  ', [], [], barcodeTexts.empty],
  ])('refuses %s (new %j, stored %j)', (code, added, existing, error) => {
    expect(addCode(code, added, existing)).toEqual({ error });
  });
});

describe('a workflow that already started', () => {
  const failure = (status: number, data: unknown) => Object.assign(new Error('Request failed'), { response: { status, data } });
  it.each([
    [failure(500, { message: 'WorkflowExecutionAlreadyStarted' }), true],
    [failure(500, 'workflow for product p1 already started'), true],
    [Object.assign(new Error('x'), { originalError: { statusCode: 500, message: 'Workflow execution already started' } }), true],
    [failure(409, { message: 'WorkflowExecutionAlreadyStarted' }), false],
    [failure(500, { message: 'Internal error' }), false],
  ])('%#', (error, expected) => {
    expect(isWorkflowAlreadyStarted(error)).toBe(expected);
  });
});
