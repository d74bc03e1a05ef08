// Routes of a product's variant dimensions and options. Each call answers at
// once and stores its change a moment later, then pushes
// "catalog.attribute_workflow.completed" with the product id, as the back
// office's workflows do.

import { randomUUID } from 'node:crypto';
import { catalogWorkflowEvent, deriveVariants, isText, optionImageRows } from './catalog-rules.mjs';
import { coreFailure } from './handler-kit.mjs';
import { stockNewProduct } from './inventory-rules.mjs';

export function addCatalogVariantRoutes(route, { tables, own, path, productOf, addAttribute, addOption, readJson, sendJson, pushNotification, workflowDelayMs }) {

  /** Answers at once; the change is stored after the delay, then the socket says so. */
  function startWorkflow(ctx, session, product, workflowType, change) {
    const productId = product.id;
    const workflowId = `wf-${randomUUID()}`;
    setTimeout(() => {
      const current = own(session, productId);
      if (!current) return;
      change(current);
      deriveVariants(tables(), current);
      stockNewProduct(tables(), current);
      current.updatedAt = new Date().toISOString();
      pushNotification({
        userId: session.accountId,
        businessId: session.businessId,
        type: catalogWorkflowEvent,
        title: 'Variantes actualizadas',
        payload: { productId, status: 'COMPLETED', workflowType, workflowId },
      });
    }, workflowDelayMs);
    sendJson(ctx.response, 202, { workflowId, productId, status: 'STARTED' }, ctx.cors);
  }
  // --- Variant dimensions and options (workflows) ---------------------------------------
  const attributeOf = (product, id) => tables().catalog_product_attributes.find((row) => row.id === id && row.productId === product.id && row.isActive);
  const optionOf = (attribute, id) => tables().catalog_product_attribute_options.find((row) => row.id === id && row.productAttributeId === attribute.id && row.isActive);

  route('POST', path('/:id/attributes'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const { attribute } = await readJson(ctx.request);
    if (!isText(attribute?.attribute) || !Array.isArray(attribute.productAttributeOptions)) return coreFailure(ctx, 400, 'attribute needs a name and its options', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'ADD_ATTRIBUTE', (current) => addAttribute(current, attribute));
  });

  route('PUT', path('/:id/attributes/:attributeId'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    if (!attribute) return coreFailure(ctx, 404, 'Attribute not found', 'ATTRIBUTE_NOT_FOUND');
    const { attributeValue } = await readJson(ctx.request);
    if (!isText(attributeValue)) return coreFailure(ctx, 400, 'attributeValue is required', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'UPDATE_ATTRIBUTE', () => (attribute.attribute = attributeValue.trim()));
  });

  route('DELETE', path('/:id/attributes/:attributeId'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    if (!attribute) return coreFailure(ctx, 404, 'Attribute not found', 'ATTRIBUTE_NOT_FOUND');
    startWorkflow(ctx, session, product, 'DELETE_ATTRIBUTE', () => (attribute.isActive = false));
  });

  route('POST', path('/:id/attributes/:attributeId/options'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    if (!attribute) return coreFailure(ctx, 404, 'Attribute not found', 'ATTRIBUTE_NOT_FOUND');
    const { productAttributeOption: option } = await readJson(ctx.request);
    if (!isText(option?.value)) return coreFailure(ctx, 400, 'productAttributeOption needs a value', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'ADD_OPTION', (current) => addOption(current, attribute, option));
  });

  route('PUT', path('/:id/attributes/:attributeId/options/:optionId'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    const option = attribute && optionOf(attribute, ctx.params.optionId);
    if (!option) return coreFailure(ctx, 404, 'Option not found', 'OPTION_NOT_FOUND');
    const body = await readJson(ctx.request);
    if (!isText(body.optionValue)) return coreFailure(ctx, 400, 'optionValue is required', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'UPDATE_OPTION', () => {
      option.value = body.optionValue.trim();
      if (typeof body.optionImg === 'string') option.optionImg = body.optionImg || null;
      if (Array.isArray(body.optionImage)) {
        tables().catalog_product_option_images = tables().catalog_product_option_images.filter((row) => row.productAttributeOptionsId !== option.id);
        tables().catalog_product_option_images.push(...optionImageRows(option, product.id, body.optionImage));
      }
    });
  });

  route('DELETE', path('/:id/attributes/:attributeId/options/:optionId'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    const option = attribute && optionOf(attribute, ctx.params.optionId);
    if (!option) return coreFailure(ctx, 404, 'Option not found', 'OPTION_NOT_FOUND');
    startWorkflow(ctx, session, product, 'DELETE_OPTION', () => (option.isActive = false));
  });
}
