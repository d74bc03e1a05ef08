// The coupon's and the offer's form texts, side by side: the same form speaks of each.

export const promotionFormTexts = {
  coupon: {
    name: 'Nombre del cupón', kind: 'Tipo del cupón', options: 'Opciones del cupón', visibility: 'Visibilidad del cupón', state: 'El cupón está', on: (on: boolean) => (on ? 'activo' : 'inactivo'),
    cartNote: 'Como has elegido un cupón de descuento en el carrito, no es necesario seleccionar productos.',
    created: 'El cupón se creó correctamente.', edited: 'El cupón se editó correctamente.', back: 'Volver a cupones', another: 'Agregar otro cupón',
    createFailure: 'Hubo un error al crear el cupón', editFailure: 'Hubo un error al editar el cupón',
    help: {
      name: 'Aquí debes colocar el nombre del cupón que estás creando para que puedas identificarlo fácilmente.',
      kind: 'Aquí debes elegir qué tipo de descuento aplica el cupón y configurarlo.',
      options: 'Aquí debes elegir a qué clientes y a qué productos se aplica el cupón.',
      visibility: 'Aquí debes colocar si el cupón está activo o no. Si está activo, el cliente podrá usarlo. Si no está activo, el cliente no podrá usarlo. Puedes activar y desactivar los cupones cuando quieras.',
    },
  },
  offer: {
    name: 'Nombre de la oferta', kind: 'Tipo de la oferta', options: 'Opciones de la oferta', visibility: 'Visibilidad de la oferta', state: 'La oferta está', on: (on: boolean) => (on ? 'activa' : 'inactiva'),
    cartNote: 'Como has elegido una oferta de descuento en el carrito, no es necesario seleccionar productos.',
    created: 'La oferta se creó correctamente.', edited: 'La oferta se editó correctamente.', back: 'Volver a ofertas', another: 'Agregar otra oferta',
    createFailure: 'Hubo un error al crear la oferta', editFailure: 'Hubo un error al editar la oferta',
    help: {
      name: 'Aquí debes colocar el nombre de la oferta que estás creando para que puedas identificarla fácilmente.',
      kind: 'Aquí debes elegir qué tipo de descuento aplica la oferta y configurarlo.',
      options: 'Aquí debes seleccionar a qué productos le quieres aplicar la oferta.',
      visibility: 'Aquí debes colocar si la oferta está activa o no. Si está activa, se aplicará sola a las órdenes. Si no está activa, no se aplicará. Puedes activar y desactivar las ofertas cuando quieras.',
    },
  },
} as const;
