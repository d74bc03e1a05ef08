// "Facturación" over the wizard's own order store, the business stubbed.

import { render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useWizardOrder } from '../hooks/wizard-order';
import { InvoicingStep } from './InvoicingStep';

vi.mock('../hooks/use-wizard-reads', () => ({
  useSaleBusiness: () => ({ business: { taxCondition: 'MONOTRIBUTO', pointsOfSale: [{ warehouseId: 'wh-centro', pointOfSaleId: 1 }] } }),
}));

describe('"Facturación" after the shop was changed', () => {
  beforeEach(() => {
    const order = useWizardOrder.getState();
    order.resetCreateOrder();
    order.setWarehouse('wh-centro');
    order.setBuyerTaxInfo({ ...order.buyerTaxInfo, invoiceType: 11, taxCondition: 'CONSUMIDOR_FINAL', fullName: 'Ana Pérez', identificationType: 'dni', identificationNumber: '30123456', address: { street: 'Corrientes', streetNumber: '1234', postalCode: '1000', city: 'CABA', state: 'CABA', country: 'Argentina' } });
    order.setGenerateInvoice(true);
  });

  it('keeps the invoice for a shop that is a point of sale', () => {
    render(<InvoicingStep />);
    expect(useWizardOrder.getState().generateInvoice).toBe(true);
  });

  it('drops the invoice chosen for the first shop once the order is in one that is not a point of sale', () => {
    useWizardOrder.getState().setWarehouse('wh-norte');
    render(<InvoicingStep />);
    expect(useWizardOrder.getState().generateInvoice).toBe(false);
    expect(screen.getByText('No puedes generar una factura para este local, ya que no se encuentra en los puntos de venta de tu negocio.')).toBeTruthy();
  });
});
